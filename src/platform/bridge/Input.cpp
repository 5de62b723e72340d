/*
 * Filters keys and pointer through one static lock and publishes the pointer, tilt and touch state
 * once per Update. While the lock is on, the key queries answer false and the pointer queries,
 * built on them, follow. The lock also switches off the event system and remembers in `last`
 * whether unlocking should switch it on again.
 */
#include "platform/bridge/Input.h"

#include "engine/device/Sensors.h"
#include "engine/scene/Screens.h"
#include "engine/ui/EventSystem.h"

using namespace engine;

namespace quenby {
namespace {

// The stronger of x and y decides, and a tie counts as upright: (-0.9, 0.2) is LandscapeLeft, (0,
// 0) is Portrait.
DeviceOrientation OrientationOf(Vec3 gravity) {
    using enum DeviceOrientation;
    if (std::abs(gravity.x) > std::abs(gravity.y)) return gravity.x < 0 ? LandscapeLeft : LandscapeRight;
    return gravity.y > 0 ? PortraitUpsideDown : Portrait;
}

}  // namespace

ENGINE_COMPONENT(Input);

void Input::TurnOffUserInteraction() {
    // A second lock returns before `last` is read again; otherwise it would record the system as
    // off, and unlocking would not restore it.
    if (std::exchange(overRideNeeded, true)) return;
    last = EventSystem::IsEnabled();
    EventSystem::SetEnabled(false);
}

void Input::TurnOnUserInteraction() {
    // One unlock ends any number of locks, and an event system that was off beforehand stays off.
    if (std::exchange(overRideNeeded, false) && last) EventSystem::SetEnabled(true);
}

bool Input::GetKey(int key) {
    return !overRideNeeded && Keys::IsHeld(key);
}

bool Input::GetKeyDown(int key) {
    return !overRideNeeded && Keys::WentDown(key);
}

bool Input::GetKeyUp(int key) {
    return !overRideNeeded && Keys::WentUp(key);
}

bool Input::GetMouseButton(int button) {
    return button == 0 && GetKey(Keys::pointer);
}

bool Input::GetMouseButtonDown(int button) {
    return button == 0 && GetKeyDown(Keys::pointer);
}

bool Input::GetMouseButtonUp(int button) {
    return button == 0 && GetKeyUp(Keys::pointer);
}

Touch Input::GetTouch(int index) {
    // An absent touch also has fingerId 0, so test touchCount or the button instead of the result.
    return GetMouseButton(index) ? Touch{index, Keys::PointerPosition()} : Touch{};
}

void Input::SetUp() {
    // The engine follows a single finger, as its pointer.
    multiTouchEnabled = false;
}

void Input::Update() {
    mousePosition = overRideNeeded ? outsite : Vec3(Keys::PointerPosition(), 0);
    acceleration = Sensors::Tilt();
    deviceOrientation = OrientationOf(acceleration);
    touchCount = GetMouseButton(0) ? 1 : 0;
    // A count of 0 empties the list, so its size matches touchCount.
    touches.assign(touchCount, GetTouch(0));
}

/// A screen that takes the place of the others brings its own event system, which the lock leaves alone.
void Input::OnScreenLoaded(const ScreenInfo& screen) {
    if (!overRideNeeded || screen.name != Screens::Active().name) return;
    // `last` described the former screen. The new one's event system is switched on right here, so
    // the later unlock has nothing to restore.
    last = false;
    EventSystem::SetEnabled(true);
}

}  // namespace quenby
