/*
 * Opens the first motor that can rumble and the first accelerometer, and keeps both until `Close`.
 * Without `Open`, or without the hardware, vibrations are merely counted and the tilt is zero.
 */
#include "engine/device/Sensors.h"

#include <utility>

#include <SDL.h>

namespace engine::Sensors {
namespace {

constexpr Uint32 vibrationMilliseconds = 400;

bool isOpen = false;
SDL_Haptic* motor = nullptr;
SDL_Sensor* accelerometer = nullptr;
int vibrations = 0;

SDL_Haptic* OpenMotor() {
    for (int i = 0; i < SDL_NumHaptics(); ++i) {
        SDL_Haptic* haptic = SDL_HapticOpen(i);
        if (!haptic) continue;
        // A device that opens but cannot rumble is closed again, and the search goes on.
        if (SDL_HapticRumbleInit(haptic) == 0) return haptic;
        SDL_HapticClose(haptic);
    }
    return nullptr;
}

SDL_Sensor* OpenAccelerometer() {
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) == SDL_SENSOR_ACCEL) return SDL_SensorOpen(i);
    }
    return nullptr;
}

}  // namespace

void Open() {
    if (isOpen || SDL_InitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_SENSOR) != 0) return;
    isOpen = true;
    motor = OpenMotor();
    accelerometer = OpenAccelerometer();
}

void Close() {
    // Clearing the flag first makes a second call do nothing. The devices close before the
    // subsystems that serve them.
    if (!std::exchange(isOpen, false)) return;
    if (motor) SDL_HapticClose(std::exchange(motor, nullptr));
    if (accelerometer) SDL_SensorClose(std::exchange(accelerometer, nullptr));
    SDL_QuitSubSystem(SDL_INIT_HAPTIC | SDL_INIT_SENSOR);
}

void Vibrate() {
    ++vibrations;
    if (motor) SDL_HapticRumblePlay(motor, 1, vibrationMilliseconds);
}

int VibrationCount() {
    return vibrations;
}

Vec3 Tilt() {
    // Lying on its back, the device reads about 9.8 on z, which becomes -1: gravity pulls into the
    // screen.
    Vec3 push(0);
    if (!accelerometer || SDL_SensorGetData(accelerometer, &push.x, 3) != 0) return Vec3(0);
    // The sensor feels the hand that holds the device up, which is opposite to gravity.
    return -push / SDL_STANDARD_GRAVITY;
}

}  // namespace engine::Sensors
