/*
 * Compares the times of showing and pressing to tell which taps count, and shrinks the drawing
 * while held.
 */
#include "engine/ui/Button.h"

#include "engine/scene/Time.h"
#include "engine/ui/InterfaceWalk.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::Describe(Type<Button>& type) {
    type.Extends<Control>()
        .Field("click", &Button::click)
        .Field("pressScale", &Button::pressScale)
        .Field("guardTime", &Button::guardTime)
        .Operation("Click", &Button::Click);
}

bool Button::TakesTaps() const {
    return Time::RealNow() >= shownAt + guardTime;
}

void Button::OnPress(Vec2) {
    pressedAt = Time::RealNow();
    Change(isHeld, true);
}

void Button::OnTap(Vec2) {
    if (pressedAt >= shownAt) Click();
}

void Button::OnEnable() {
    Control::OnEnable();
    shownAt = Time::RealNow();
}

// Keeps moving the start of the guard time forward while the button is active but hidden.
void Button::Update() {
    if (guardTime > 0 && !IsShown(Owner())) shownAt = Time::RealNow();
}

void Button::OnDisable() {
    Control::OnDisable();
    isHeld = false;
}

void Button::Affect(DrawState& state) const {
    Control::Affect(state);
    if (!isHeld) return;
    const Vec2 center = Owner().LocalRect().Center();
    // The shift keeps the centre in place: at 50 with scale 0.95, 2.5 + 47.5 = 50.
    state.toView = state.toView * Affine::From(center * (1 - pressScale), 0, Vec2(pressScale));
}

}  // namespace engine
