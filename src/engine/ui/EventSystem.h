#pragma once

#include "engine/ui/Control.h"

/// Hands the pointer, mouse or finger, to the controls. Points are in world units.
namespace engine::EventSystem {

/// While it is off no control hears the pointer, and a press that was under way is dropped.
void SetEnabled(bool enabled);
bool IsEnabled();

void Press(Vec2 point);
void Move(Vec2 point);
void Release(Vec2 point);
/// Ends a press with no tap.
void Cancel();
void Wheel(Vec2 point, Vec2 notches);

/// The control that a tap at the point would reach.
Ref<Control> TapTarget(Vec2 point);
/// Whether a control of the object is being pressed or dragged.
bool IsHeld(const Object& object);

}  // namespace engine::EventSystem
