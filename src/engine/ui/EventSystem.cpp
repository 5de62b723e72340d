/*
 * Follows one pointer at a time through the shared `gesture`. `Press` fills it, `Move` may hand it
 * from the pressed control to a dragged one, and `Release` or `Cancel` empties it and tells the
 * controls involved.
 */
#include "engine/ui/EventSystem.h"

#include "engine/scene/Guard.h"
#include "engine/ui/InterfaceWalk.h"
#include "engine/ui/TextInput.h"

namespace engine::EventSystem {
namespace {

constexpr float dragThreshold = 20 / pixelsPerUnit;

struct Gesture {
    Ref<Object> hit;
    Ref<Control> pressed, dragged;
    Vec2 start{0}, last{0};
};

bool isOn = true;
Gesture gesture;

// Callers pass on what a search found without testing it; an empty reference is simply skipped.
template <class... Taken, class... Given>
void Tell(const Ref<Control>& control, void (Control::*hook)(Taken...), Given... given) {
    if (Control* target = control.get()) Guard(*target, [&] { (target->*hook)(given...); });
}

// If no control takes the direction, the press stands and can still end in a tap, and the next
// move past the threshold asks again.
void BeginDrag(Vec2 direction) {
    gesture.dragged =
        FindControl(gesture.hit, [&](Control& control) { return control.TakesDrag(direction); });
    if (gesture.dragged && gesture.dragged != gesture.pressed) {
        // Clearing `pressed` here keeps `Cancel` from releasing the same control a second time.
        Tell(std::exchange(gesture.pressed, {}), &Control::OnRelease);
    }
}

}  // namespace

void SetEnabled(bool enabled) {
    isOn = enabled;
    if (!isOn) Cancel();
}

bool IsEnabled() {
    return isOn;
}

Ref<Control> TapTarget(Vec2 point) {
    return isOn ? FindControl(HitTest(point), &Control::TakesTaps) : nullptr;
}

bool IsHeld(const Object& object) {
    const auto isOnIt = [&](const Ref<Control>& control) { return control && &control->Owner() == &object; };
    return isOnIt(gesture.pressed) || isOnIt(gesture.dragged);
}

void Press(Vec2 point) {
    Cancel();
    if (!isOn) return;
    const Ref<Control> target = TapTarget(point);
    if (const Ref<TextInput> input = TextInput::Focused(); input && target.get() != input.get())
        input->Unfocus();

    gesture = {.hit = HitTest(point), .pressed = target, .start = point, .last = point};
    Tell(FindControl(gesture.hit, std::not_fn(&Control::TakesTaps)), &Control::OnPress, point);
    Tell(target, &Control::OnPress, point);
}

void Move(Vec2 point) {
    if (!gesture.dragged && glm::distance(point, gesture.start) > dragThreshold)
        BeginDrag(point - gesture.start);
    // `last` follows the pointer even before a drag begins, so the first step is only the latest
    // move and the content does not jump by the whole threshold.
    Tell(gesture.dragged, &Control::OnDrag, point, point - std::exchange(gesture.last, point));
}

void Release(Vec2 point) {
    // Read before `Cancel` empties the gesture. The control hears `OnRelease` before `OnTap`, and
    // gets the tap only if it is still the target under the pointer.
    const Ref<Control> tapped = gesture.dragged ? nullptr : gesture.pressed;
    Cancel();
    if (tapped && tapped == TapTarget(point)) Tell(tapped, &Control::OnTap, point);
}

void Cancel() {
    // The gesture is emptied before any hook runs, so a hook that calls `Cancel` again finds
    // nothing to end.
    const Gesture ended = std::exchange(gesture, {});
    Tell(ended.dragged, &Control::OnDragEnd);
    Tell(ended.pressed, &Control::OnRelease);
}

void Wheel(Vec2 point, Vec2 notches) {
    if (!isOn) return;
    FindControl(HitTest(point), [notches](Control& control) {
        bool isUsed = false;
        Guard(control, [&] { isUsed = control.OnWheel(notches); });
        return isUsed;
    });
}

}  // namespace engine::EventSystem
