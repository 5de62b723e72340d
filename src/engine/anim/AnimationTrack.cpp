/*
 * Turns a track's keys into a value at a given time, and measures how fast and how often that
 * value changes. Sampling blends two neighbouring keys through the easing curve, while the
 * measures look at each pair of neighbours without sampling.
 */
#include "engine/anim/AnimationTrack.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// Takes `t` from 0 up to 1. `Step` stays at 0, so the earlier key holds until the next one is
// reached.
float Eased(AnimationTrack::Ease ease, float t) {
    using enum AnimationTrack::Ease;
    constexpr float overshoot = 1.70158f;
    const float left = 1 - t;
    switch (ease) {
        case Smooth:
            return t * t * (3 - 2 * t);
        case Linear:
            return t;
        case In:
            return t * t;
        case Out:
            return 1 - left * left;
        case Back:
            // Passes 1 once `left` drops below about 0.63, then settles back to 1 at the end.
            return 1 - left * left * ((overshoot + 1) * left - overshoot);
        case Step:
            break;
    }
    return 0;
}

/// How much steeper each easing is at its steepest than a straight line: the most of its slope.
float Steepness(AnimationTrack::Ease ease) {
    using enum AnimationTrack::Ease;
    // The slope of `Back` at its start, about 3 * 2.70158 - 2 * 1.70158.
    constexpr float back = 4.7f;
    switch (ease) {
        case Smooth:
            return 1.5f;
        case Linear:
            return 1;
        case In:
        case Out:
            return 2;
        case Back:
            return back;
        case Step:
            break;
    }
    return 0;
}

}  // namespace

// A rise from 0 to 10 in 2 seconds with `Smooth` gives 10 * 1.5 / 2 = 7.5. A single key gives 0.
float AnimationTrack::FastestChange() const {
    float fastest = 0;
    for (auto key = keys.begin(); key + 1 < keys.end(); ++key) {
        const AnimatedValue change = glm::abs(key[1].value - key->value);
        const float most = std::max({change.x, change.y, change.z, change.w});
        if (most > 0) fastest = std::max(fastest, most * Steepness(ease) / (key[1].time - key->time));
    }
    return fastest;
}

float AnimationTrack::ShortestChange() const {
    // Remains the result when the value never changes, so such a track passes any minimum.
    float shortest = std::numeric_limits<float>::max();
    for (auto key = keys.begin(); key + 1 < keys.end(); ++key) {
        if (key[1].value != key->value) shortest = std::min(shortest, key[1].time - key->time);
    }
    return shortest;
}

AnimatedValue AnimationTrack::Sample(float time) const {
    // Finds the first key strictly later than `time`, so a key applies from its exact moment and
    // the division below is never by 0. With keys 0 at 0 s and 10 at 2 s, `Linear` gives 2.5 at
    // 0.5 s.
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return last.value +
           (next->value - last.value) * Eased(ease, (time - last.time) / (next->time - last.time));
}

}  // namespace engine
