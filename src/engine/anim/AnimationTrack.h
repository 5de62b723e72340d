#pragma once

#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// The value of any animated property. A flag is 0 or 1, and a sprite is its index in the controller.
using AnimatedValue = glm::vec4;

/// The keys of one property in one state.
struct AnimationTrack {
    enum class Ease { Smooth, Linear, In, Out, Back, Step };
    struct Key {
        float time;
        AnimatedValue value;
    };

    /// Which of the controller's channels it drives.
    int channel = 0;
    /// The values count from the authored one.
    bool isOffset = false;
    Ease ease = Ease::Smooth;
    /// At least one, in order of time.
    std::vector<Key> keys;

    AnimatedValue Sample(float time) const;
    /// The most that any part of its value changes in a second, where it is steepest.
    float FastestChange() const;
    /// The least time from one value to a different one.
    float ShortestChange() const;
};

}  // namespace engine
