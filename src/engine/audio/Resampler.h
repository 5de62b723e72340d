#pragma once

#include <array>
#include <optional>
#include <span>

#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipDecoder.h"

namespace engine {

/// Reads a clip at the output's rate and any pitch. It decodes nothing until it first mixes.
class Resampler {
public:
    explicit Resampler(Asset<AudioClip> clip) : length(clip->Length()), clip(std::move(clip)) {}

    /// Both answer whether the clip goes on. The gain glides across the block.
    bool MixInto(std::span<Vec2> block, float pitch, bool loops, float fromGain, float toGain);
    bool Skip(double seconds, bool loops);

private:
    void Seek(bool loops);
    void Shift(bool loops);

    double length;
    Asset<AudioClip> clip;
    std::optional<ClipDecoder> decoder;
    double position = 0;
    bool mustSeek = true;

    /// The output stands `fraction` of the way from the second of these frames to the third.
    std::array<Vec2, 4> window{};
    double fraction = 0;
    std::int64_t nextFrame = 0;
};

}  // namespace engine
