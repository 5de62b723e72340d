#include "stage/actors/PoseEasing.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ElasticBone.h"

namespace quenby {

ENGINE_COMPONENT(PoseEasing);

void PoseEasing::Describe(engine::Type<PoseEasing>& type) {
    type.Field("root", &PoseEasing::root).Field("lag", &PoseEasing::lag);
}

void PoseEasing::AddBones(engine::Object& object) {
    if (!object.Name().starts_with("BONE_")) return;
    // An elastic bone is moved by its spring alone.
    if (!object.GetComponent<engine::ElasticBone>()) {
        bones.push_back({&object, Follower(object.Rotation()), Follower(object.AnchoredPosition())});
    }
    for (const auto& child : object.Children()) AddBones(*child);
}

void PoseEasing::LateUpdate() {
    // The bones trail the animation, and are drawn at the rate of what they trail. A new place in a step of
    // idle motion is idle motion, quick if it comes between two slow steps; one at any other time, or from an
    // animation that moved by more, leads them. Where they wait for a step, they are still put back where
    // they were shown.
    const bool isMoved = IsMoved();
    const bool isLed = isMoved && (!engine::IdleMotion::IsStepDue() || engine::IdleMotion::IsLed(Owner()));
    const bool isQuick = isMoved && !engine::IdleMotion::IsStepDue(engine::IdleMotion::Pace::slow);
    const float share = 1 - std::exp(-clock.Take(isLed, isQuick) / lag);
    const engine::IdleMotion idle(!clock.IsLed());
    for (auto& [object, rotation, position] : bones) {
        object->SetRotation(rotation.Follow(object->Rotation(), share));
        object->SetAnchoredPosition(position.Follow(object->AnchoredPosition(), share));
    }
}

bool PoseEasing::IsMoved() const {
    return std::ranges::any_of(bones, [](const Bone& bone) {
        return bone.rotation.IsLedTo(bone.object->Rotation()) ||
               bone.position.IsLedTo(bone.object->AnchoredPosition());
    });
}

template <class T>
T PoseEasing::Follower<T>::Follow(T found, float share) {
    // The animation writes a value only when it changes.
    if (found != shown) target = found;
    leading += (target - leading) * share;
    shown += (leading - shown) * share;
    if (glm::distance(shown, target) + glm::distance(leading, target) < 0.01f) leading = shown = target;
    return shown;
}

}  // namespace quenby
