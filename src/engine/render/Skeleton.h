#pragma once

#include <cstdint>
#include <vector>

#include "engine/render/SortingGroup.h"

namespace engine {

/// The root of a figure. It keeps the rest pose: where its descendants stood when it was first set up or
/// asked. A clone keeps the rest pose of its original.
class Skeleton final : public SortingGroup {
public:
    static void Describe(Type<Skeleton>& type);

    /// The number by which a descendant, or the root itself, is known below. Any other object is a `Fault`.
    int JointOf(Object& object);
    /// From the joint's space to the drawing's at rest, and to the root's now.
    const Affine& Rest(int joint) const { return joints[joint].rest; }
    const Affine& Pose(int joint, std::uint64_t frameNumber);

    void SetUp() override;

private:
    struct Joint {
        static void Describe(Type<Joint>& type) { type.Field("object", &Joint::object); }

        Ref<Object> object;
        int parent = -1;
        Affine rest, pose;
        std::uint64_t posedIn = 0;
    };

    void KeepRestPose();
    int AddJoints(Object& object, int parent);

    /// Where the drawing's origin lies in the root.
    Vec2 origin{0};
    std::vector<Joint> joints;
};

}  // namespace engine
