#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/World.h"

namespace quenby {

/// Lets bones glide to wherever the animation puts them. Emotions replace each other from one frame to the
/// next, and this turns the jump between any two poses into a movement.
class PoseEasing final : public engine::Component {
public:
    static void Describe(engine::Type<PoseEasing>& type);

    void SetUp() override { AddBones(*root); }
    void LateUpdate() override;

private:
    /// Trails its target in two stages, so that it starts softly as well as ending so.
    template <class T>
    struct Follower {
        explicit Follower(T start) : target(start), leading(start), shown(start) {}
        T Follow(T found, float share);
        /// Whether the animation put it somewhere new.
        bool IsLedTo(T found) const { return found != shown && found != target; }

        T target, leading, shown;
    };
    struct Bone {
        engine::Ref<engine::Object> object;
        Follower<float> rotation;
        Follower<engine::Vec2> position;
    };

    void AddBones(engine::Object& object);
    /// Whether the animation put a bone somewhere new.
    bool IsMoved() const;

    engine::Ref<engine::Object> root;
    engine::IdleClock clock;
    /// In seconds, for each of the two stages.
    float lag = 0.06f;
    std::vector<Bone> bones;
};

}  // namespace quenby
