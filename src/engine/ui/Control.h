#pragma once

#include "engine/render/Visual.h"

namespace engine {

/// A widget that answers the pointer within its object's rectangle, and on those of its descendants that
/// stop the pointer. Points are in world units.
class Control : public Visual {
public:
    static void Describe(Type<Control>& type);

    bool IsInteractable() const { return interactable; }
    void SetInteractable(bool value) { Change(interactable, value); }

    /// Whether a tap does anything here.
    virtual bool TakesTaps() const { return true; }
    virtual void OnPress(Vec2 /*point*/) {}
    /// The press ended, in a tap or otherwise.
    virtual void OnRelease() {}
    virtual void OnTap(Vec2 /*point*/) {}

    /// A drag goes to the innermost control that takes its direction, and then ends in no tap.
    virtual bool TakesDrag(Vec2 /*direction*/) const { return false; }
    virtual void OnDrag(Vec2 /*point*/, Vec2 /*step*/) {}
    virtual void OnDragEnd() {}
    /// Answers whether it used the turn of the wheel.
    virtual bool OnWheel(Vec2 /*notches*/) { return false; }

    /// Dims a control that cannot be used.
    void Affect(DrawState& state) const override;

protected:
    Vec2 ToLocal(Vec2 point) const { return Owner().ToWorld().Inverse() * point; }

private:
    bool interactable = true;
};

}  // namespace engine
