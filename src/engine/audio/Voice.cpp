/*
 * Follows one playing clip twice: by the engine's clock for IsPlaying, and by the resampler for
 * the samples. A new volume or group reaches the mix only with the next PublishGain, a new pitch
 * as soon as Tune stores it.
 */
#include "engine/audio/Voice.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float maxPitch = 8;

}  // namespace

Voice::Voice(Asset<AudioClip> clip)
    : length(clip->Length()), timeWhenTuned(Time::RealNow()), resampler(std::move(clip)) {}

std::shared_ptr<Voice> Voice::Start(Asset<AudioClip> clip, Tuning tuning) {
    auto voice = std::make_shared<Voice>(std::move(clip));
    voice->Tune(std::move(tuning));
    voice->PublishGain();
    // The first block then starts at its own level and does not glide up from 0.
    voice->lastGain = voice->gain;
    if (voice->IsPlaying()) AudioDevice::Add(voice);
    return voice;
}

void Voice::Tune(Tuning value) {
    // The old pitch must cover the time so far. After 2 seconds at pitch 1, 3 more at pitch 2 give
    // 2 + 3 * 2 = 8.
    positionWhenTuned = Position();
    timeWhenTuned = Time::RealNow();
    tuning = std::move(value);
    pitch = std::clamp(tuning.pitch, 0.f, maxPitch);
    // Looping would wrap the position of a finished voice and make it count as playing again.
    if (positionWhenTuned < length) loops = tuning.loops;
}

double Voice::Position() const {
    const double position = positionWhenTuned + (Time::RealNow() - timeWhenTuned) * pitch;
    return loops ? std::fmod(position, length) : position;
}

bool Voice::IsPlaying() const {
    return !isStopped && Position() < length;
}

void Voice::PublishGain() {
    gain = std::clamp(tuning.volume, 0.f, 1.f) * (tuning.group ? tuning.group->Gain() : 1);
}

bool Voice::MixInto(std::span<Vec2> block) {
    // Read once, so that a stop arriving during this block still gets its fade in the next.
    const bool isLastBlock = isStopped;
    const float target = isLastBlock ? 0 : gain.load();
    if (target == 0 && lastGain == 0)
        return Skip(static_cast<double>(block.size()) / AudioDevice::sampleRate);
    const bool goesOn = resampler.MixInto(block, pitch, loops, std::exchange(lastGain, target), target);
    return goesOn && !isLastBlock;
}

bool Voice::Skip(double seconds) {
    lastGain = gain;
    return !isStopped && resampler.Skip(seconds * pitch, loops);
}

}  // namespace engine
