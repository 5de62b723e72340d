#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Runs its `click` calls when it is tapped, and is drawn a little smaller while it is held.
class Button : public Control {
public:
    static void Describe(Type<Button>& type);

    /// Runs the calls as a tap would, whether or not the button can be seen or reached.
    virtual void Click() { click.Invoke(); }
    Event& OnClick() { return click; }

    void OnPress(Vec2) override { Change(isHeld, true); }
    void OnRelease() override { Change(isHeld, false); }
    void OnTap(Vec2) override { Click(); }
    void OnDisable() override;
    void Affect(DrawState& state) const override;

private:
    Event click;
    float pressScale = 0.95f;
    bool isHeld = false;
};

}  // namespace engine
