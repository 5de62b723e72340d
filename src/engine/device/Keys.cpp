/*
 * Collects key changes for one frame; `EndFrame` clears the presses and releases but leaves held
 * keys down.
 */
#include "engine/device/Keys.h"

#include <set>

namespace engine::Keys {
namespace {

std::set<int> held, pressed, released;
Vec2 pointerPosition{0};

}  // namespace

bool IsHeld(int key) {
    // A key pressed and let go within one frame still counts as held in it.
    return held.contains(key) || pressed.contains(key);
}

bool WentDown(int key) {
    return pressed.contains(key);
}

bool WentUp(int key) {
    return released.contains(key);
}

Vec2 PointerPosition() {
    return pointerPosition;
}

void Set(int key, bool isDown) {
    // Inserting fails for a key already down, so auto-repeat makes no second press.
    if (isDown && held.insert(key).second) pressed.insert(key);
    if (!isDown && held.erase(key) > 0) released.insert(key);
}

void SetPointerPosition(Vec2 point) {
    pointerPosition = point;
}

void ReleaseAll() {
    released.merge(held);
    held.clear();
}

void EndFrame() {
    pressed.clear();
    released.clear();
}

}  // namespace engine::Keys
