/*
 * Adds up the device's tilt, frame by frame, into an offset that becomes the owner's local
 * position.
 */
#include "stage/motion/MotionBackground.h"

#include "engine/device/Sensors.h"

namespace quenby {
namespace {

// Readings below 0.05 either way count as none, so that a phone at rest does not creep: 0.04 gives
// 0, while 0.06 stays 0.06.
float WithoutTremor(float reading) {
    return std::abs(reading) < 0.05f ? 0 : reading;
}

}  // namespace

ENGINE_COMPONENT(MotionBackground);

void MotionBackground::Describe(engine::Type<MotionBackground>& type) {
    type.Field("movementRange", &MotionBackground::movementRange).Field("speed", &MotionBackground::speed);
}

void MotionBackground::Update() {
    Drift(engine::Vec2(engine::Sensors::Tilt()));
}

void MotionBackground::Drift(engine::Vec2 tilt) {
    horizontal = WithoutTremor(tilt.x);
    vertical = WithoutTremor(tilt.y);
    // The clamped value is what the next frame starts from, so tilting back moves the background
    // at once, however long it was held at the edge.
    newPosition =
        glm::clamp(newPosition - engine::Vec2(horizontal, vertical) * speed, -movementRange, movementRange);
    Owner().SetLocalPosition(newPosition);
}

}  // namespace quenby
