#pragma once

#include <atomic>
#include <memory>
#include <span>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/Resampler.h"

namespace engine {

/// One playing of a clip. The game's thread steers it, and the output's thread, where there is one, mixes it.
class Voice {
public:
    struct Tuning {
        float volume = 1, pitch = 1;
        bool loops = false;
        Asset<AudioGroup> group;
    };

    /// Use `Start`.
    explicit Voice(Asset<AudioClip> clip);
    static std::shared_ptr<Voice> Start(Asset<AudioClip> clip, Tuning tuning);

    void Tune(Tuning value);
    void Stop() { isStopped = true; }
    /// By the engine's clock, which the output may trail a little.
    bool IsPlaying() const;
    /// Hands the level of this frame over to the mix.
    void PublishGain();

    /// Both answer whether there is more to come. A stopped voice fades out over its last block.
    bool MixInto(std::span<Vec2> block);
    bool Skip(double seconds);

private:
    double Position() const;

    Tuning tuning;
    double length;
    double positionWhenTuned = 0, timeWhenTuned;

    std::atomic<float> gain = 0, pitch = 1;
    std::atomic<bool> loops = false, isStopped = false;

    Resampler resampler;
    float lastGain = 0;
};

}  // namespace engine
