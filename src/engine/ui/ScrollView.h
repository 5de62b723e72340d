#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// Moves `content` behind its object's rectangle by drag, inertia and wheel. Content that is smaller than the
/// view rests at its top or left. It does not clip: give the object a `Mask`.
class ScrollView final : public Control {
public:
    static void Describe(Type<ScrollView>& type);

    const Ref<Object>& Content() const { return content; }
    /// Interface pixels a second.
    Vec2 Velocity() const { return velocity; }
    void StopMovement() { velocity = Vec2(0); }
    /// From 0 at the left or bottom to 1 at the right or top.
    Vec2 NormalizedPosition() const;
    void SetVerticalPosition(float fraction);
    /// Raised in each frame in which the content has moved.
    Event& OnChanged() { return changed; }

    void LateUpdate() override;
    void OnDisable() override;

    bool TakesTaps() const override { return false; }
    void OnPress(Vec2) override { StopMovement(); }
    bool TakesDrag(Vec2 direction) const override;
    void OnDrag(Vec2 point, Vec2 step) override;
    void OnDragEnd() override { isDragged = false; }
    bool OnWheel(Vec2 notches) override;

private:
    Vec2 Axes() const { return {horizontal, vertical}; }
    /// The anchored positions between which the content rests.
    Rect Limits() const;
    void Glide(float seconds);

    Ref<Object> content;
    bool horizontal = false, vertical = true;
    Event changed;

    Vec2 velocity{0}, lastPosition{0};
    bool isDragged = false;
};

}  // namespace engine
