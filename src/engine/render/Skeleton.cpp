/*
 * Numbers the objects of a figure as joints and works out where each stood at rest and stands now.
 * The first `SetUp` or `JointOf` walks the tree from the owner, so the root is joint 0 and a
 * parent comes before its children. Poses are cached by frame number.
 */
#include "engine/render/Skeleton.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Fault.h"

namespace engine {

ENGINE_COMPONENT(Skeleton);

void Skeleton::Describe(Type<Skeleton>& type) {
    // The joints are described only so that a clone copies them.
    type.Extends<SortingGroup>().Field("origin", &Skeleton::origin).Field("joints", &Skeleton::joints);
}

void Skeleton::SetUp() {
    KeepRestPose();
}

void Skeleton::KeepRestPose() {
    if (joints.empty()) AddJoints(Owner(), -1);
}

int Skeleton::AddJoints(Object& object, int parent) {
    const int joint = static_cast<int>(joints.size());
    const Affine rest = parent < 0 ? Affine{.origin = -origin} : Rest(parent) * object.ToParent();
    // Stored before the children are visited, since they read this rest through `Rest`.
    joints.push_back({&object, parent, rest, {}, 0});
    for (const auto& child : object.OwnedChildren()) AddJoints(*child, joint);
    return joint;
}

int Skeleton::JointOf(Object& object) {
    KeepRestPose();
    const auto found =
        std::ranges::find_if(joints, [&](const Joint& joint) { return joint.object == &object; });
    if (found != joints.end()) return static_cast<int>(found - joints.begin());
    if (!object.IsInside(Owner())) {
        throw Fault(fmt::format("{} is not in the figure {}", object.Path(), Owner().Path()));
    }
    // A descendant that came later takes its present place as its rest.
    return AddJoints(object, JointOf(*object.Parent()));
}

const Affine& Skeleton::Pose(int joint, std::uint64_t frameNumber) {
    Joint& posed = joints[joint];
    // The root keeps the default pose, because poses are given in its own space. A joint without
    // an object keeps its last one.
    if (posed.posedIn != frameNumber && posed.parent >= 0 && posed.object) {
        posed.pose = Pose(posed.parent, frameNumber) * posed.object->ToParent();
        posed.posedIn = frameNumber;
    }
    return posed.pose;
}

}  // namespace engine
