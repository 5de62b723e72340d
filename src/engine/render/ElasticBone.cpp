#include "engine/render/ElasticBone.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float longestStep = 1.0f / 120;
/// A swing is never longer than this, so that a hitch does not fling it; a slow step of idle motion is
/// shorter.
constexpr float longestSwing = 1.5f * IdleMotion::slowStepSeconds;
/// In degrees, and degrees a second.
constexpr float restingSway = 0.02f, restingVelocity = 0.2f;

}  // namespace

ENGINE_COMPONENT(ElasticBone);

void ElasticBone::Describe(Type<ElasticBone>& type) {
    type.Field("stiffnessForce", &ElasticBone::stiffnessForce)
        .Field("damping", &ElasticBone::damping)
        .Field("length", &ElasticBone::length)
        .Field("limit", &ElasticBone::limit);
}

void ElasticBone::OnEnable() {
    chain = Owner().GetComponentInParent<ElasticBoneChain>();
    animated = written = Owner().Rotation();
    lastTip.reset();
}

void ElasticBone::OnDisable() {
    sway = velocity = 0;
    if (Owner().Rotation() == written) Turn();
}

void ElasticBone::LateUpdate() {
    if (Owner().Rotation() != written) animated = Owner().Rotation();
    const Affine pose = AnimatedPose();
    const Vec2 tip = pose * Vec2(0, stiffnessForce < 0 ? length : -length);
    const Vec2 arm = tip - pose.origin, moved = tip - lastTip.value_or(tip);
    lastTip = tip;
    // It sways after whatever moved the figure, and at the rate of what moved it: idle motion moves the
    // figure only in its own steps.
    const bool isLed = moved != Vec2() && (!IdleMotion::IsStepDue() || IdleMotion::IsLed(Owner()));
    const float seconds = clock.Take(isLed);
    const IdleMotion idle(!clock.IsLed());

    if (const float reach = glm::dot(arm, arm); reach > 0) {
        // The tip would rather stay where it was.
        const float turned = glm::degrees((arm.x * moved.y - arm.y * moved.x) / reach);
        sway -= pose.Determinant() < 0 ? -turned : turned;
    }
    Swing(std::min(seconds, longestSwing));
    Turn();
}

/// Where the bone would be without its sway, in the space that movement is measured in.
Affine ElasticBone::AnimatedPose() const {
    const Object* actor = chain ? chain->actorPosition.get() : nullptr;
    Affine pose = Affine::From(Owner().LocalPosition(), animated, Owner().Scale());
    for (const Object* above = Owner().Parent().get(); above && above != actor;
         above = above->Parent().get()) {
        pose = above->ToParent() * pose;
    }
    return pose;
}

void ElasticBone::Swing(float seconds) {
    for (; seconds > 0; seconds -= longestStep) {
        const float step = std::min(seconds, longestStep);
        velocity = (velocity - std::abs(stiffnessForce) * sway * step) / (1 + damping * step);
        sway += velocity * step;
    }
    sway = std::clamp(sway, -std::abs(limit), std::abs(limit));
    if (std::abs(sway) < restingSway && std::abs(velocity) < restingVelocity) sway = velocity = 0;
}

void ElasticBone::Turn() {
    written = animated + sway;
    if (Owner().Rotation() != written) Owner().SetRotation(written);
}

}  // namespace engine
