#include "engine/ui/Button.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::Describe(Type<Button>& type) {
    type.Extends<Control>()
        .Field("click", &Button::click)
        .Field("pressScale", &Button::pressScale)
        .Operation("Click", &Button::Click);
}

void Button::OnDisable() {
    Control::OnDisable();
    isHeld = false;
}

void Button::Affect(DrawState& state) const {
    Control::Affect(state);
    if (!isHeld) return;
    const Vec2 center = Owner().LocalRect().Center();
    state.toView = state.toView * Affine::From(center * (1 - pressScale), 0, Vec2(pressScale));
}

}  // namespace engine
