#include "engine/anim/AnimationTrack.h"

#include <algorithm>

namespace engine {
namespace {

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
            return 1 - left * left * ((overshoot + 1) * left - overshoot);
        case Step:
            break;
    }
    return 0;
}

}  // namespace

AnimatedValue AnimationTrack::Sample(float time) const {
    const auto next = std::ranges::upper_bound(keys, time, {}, &Key::time);
    if (next == keys.begin()) return next->value;
    const Key& last = *std::prev(next);
    if (next == keys.end()) return last.value;
    return last.value +
           (next->value - last.value) * Eased(ease, (time - last.time) / (next->time - last.time));
}

}  // namespace engine
