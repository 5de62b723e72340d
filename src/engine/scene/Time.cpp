/*
 * Holds the clock's state, which changes once per Advance and so reads the same throughout a
 * frame.
 */
#include "engine/scene/Time.h"

#include <algorithm>

namespace engine::Time {
namespace {

double delta = 0, now = 0, realDelta = 0, realNow = 0;
std::uint64_t frame = 0;
float timeScale = 1;

}  // namespace

float Delta() {
    return static_cast<float>(delta);
}

double Now() {
    return now;
}

float RealDelta() {
    return static_cast<float>(realDelta);
}

double RealNow() {
    return realNow;
}

std::uint64_t Frame() {
    return frame;
}

float Scale() {
    return timeScale;
}

void SetScale(float scale) {
    // Game time can stop but not run backwards.
    timeScale = std::max(scale, 0.f);
}

void Advance(double realSeconds) {
    ++frame;
    // Each delta is set first and then added: 0.02 real seconds at scale 0.5 advance game time by
    // 0.01.
    realNow += realDelta = realSeconds;
    now += delta = realSeconds * timeScale;
}

}  // namespace engine::Time
