#pragma once

#include "engine/core/Math.h"

/// The device's motor and accelerometer, where it has them.
namespace engine::Sensors {

/// Looks for them. Until then, the device has neither.
void Open();
void Close();

void Vibrate();
/// How often `Vibrate` was called, with or without a motor.
int VibrationCount();

/// The pull of gravity in g: x to the right of the screen, y to its top, z out of it. Zero without a sensor.
Vec3 Tilt();

}  // namespace engine::Sensors
