/*
 * Keeps a fraction from 0 to 1 and writes it into the anchors of two optional objects, so that
 * their parents' rectangles do the scaling. Presses and drags go through `MoveTo` to `SetValue`,
 * which raises `changed` only for a different value.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(Slider);

void Slider::Describe(Type<Slider>& type) {
    type.Extends<Control>()
        .Field("value", &Slider::value)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("changed", &Slider::changed)
        .Field("released", &Slider::released)
        .Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) {
    const float old = value;
    SetValueWithoutNotice(newValue);
    if (value != old) changed.Invoke(value);
}

void Slider::SetValueWithoutNotice(float newValue) {
    // The comparison is false for NaN too, which thus becomes 0.
    value = newValue > 0 ? std::min(newValue, 1.f) : 0;
    if (fill) {
        Placement placement = fill->GetPlacement();
        placement.anchorMax.x = value;
        fill->SetPlacement(placement);
    }
    if (handle) {
        Placement placement = handle->GetPlacement();
        placement.anchorMin.x = placement.anchorMax.x = value;
        handle->SetPlacement(placement);
    }
}

void Slider::MoveTo(Vec2 point) {
    // The handle's anchors are fractions of its parent, so the pointer is measured there: x 150 on
    // a track from 100 to 300 gives 0.25.
    const Rect track = (handle ? *handle->Parent() : Owner()).WorldRect();
    SetValue((point.x - track.min.x) / track.Size().x);
}

}  // namespace engine
