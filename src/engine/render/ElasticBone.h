#pragma once

#include <optional>

#include "engine/render/ElasticBoneChain.h"
#include "engine/scene/World.h"

namespace engine {

/// A spring that lets a bone trail behind its animation and swing back.
class ElasticBone final : public Component {
public:
    static void Describe(Type<ElasticBone>& type);

    /// How hard the bone is pulled back. A bone hangs down from its joint, or stands up when this is
    /// negative.
    float StiffnessForce() const { return stiffnessForce; }
    void SetStiffnessForce(float value) { stiffnessForce = value; }

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    Affine AnimatedPose() const;
    void Swing(float seconds);
    void Turn();

    float stiffnessForce = 60;
    float damping = 6;
    float length = 200;
    float limit = 12;

    Ref<ElasticBoneChain> chain;
    std::optional<Vec2> lastTip;
    float animated = 0, written = 0;
    float sway = 0, velocity = 0;
    IdleClock clock;
};

}  // namespace engine
