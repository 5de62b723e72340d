#pragma once

#include "engine/core/Math.h"

/// The state of the keys and the pointer in this frame.
namespace engine::Keys {

/// Keys go by the code of their character. The pointer counts as a key.
inline constexpr int back = 27, pointer = -1;

bool IsHeld(int key);
bool WentDown(int key);
bool WentUp(int key);
/// Where the pointer last was, in world units.
Vec2 PointerPosition();

void Set(int key, bool isDown);
void SetPointerPosition(Vec2 point);
void ReleaseAll();
void EndFrame();

}  // namespace engine::Keys
