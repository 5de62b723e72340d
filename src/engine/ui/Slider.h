#pragma once

#include "engine/ui/Control.h"

namespace engine {

/// A value from 0 to 1, shown by how far `fill` reaches and where `handle` stands in their parents. One that
/// is not interactable is a progress bar.
class Slider final : public Control {
public:
    static void Describe(Type<Slider>& type);

    float Value() const { return value; }
    /// Raises `changed` with the new value when it differs.
    void SetValue(float newValue);
    void SetValueWithoutNotice(float newValue);
    Event& OnChanged() { return changed; }

    void SetUp() override { SetValueWithoutNotice(value); }
    void OnPress(Vec2 point) override { MoveTo(point); }
    void OnRelease() override { released.Invoke(value); }
    bool TakesDrag(Vec2) const override { return true; }
    void OnDrag(Vec2 point, Vec2) override { MoveTo(point); }
    void Affect(DrawState&) const override {}

private:
    void MoveTo(Vec2 point);

    float value = 0;
    Ref<Object> fill, handle;
    Event changed, released;
};

}  // namespace engine
