#pragma once

#include "engine/scene/Component.h"

namespace quenby {

/// Lets a background drift as the phone is tilted.
class MotionBackground final : public engine::Component {
public:
    static void Describe(engine::Type<MotionBackground>& type);

    /// One frame's drift under that pull of gravity.
    void Drift(engine::Vec2 tilt);

    void Start() override { newPosition = Owner().LocalPosition(); }
    void Update() override;

private:
    float horizontal = 0, vertical = 0;
    engine::Vec2 newPosition{0};
    float movementRange = 25;
    float speed = 1;
};

}  // namespace quenby
