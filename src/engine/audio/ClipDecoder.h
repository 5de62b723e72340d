#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

struct sf_private_tag;

namespace engine {

/// Decodes an encoded sound, which must outlive it, a piece at a time.
class ClipDecoder {
public:
    explicit ClipDecoder(std::string_view bytes);
    ClipDecoder(const ClipDecoder&) = delete;
    ~ClipDecoder();

    /// 0 for bytes that are no sound.
    std::int64_t FrameCount() const { return frameCount; }
    int SampleRate() const { return sampleRate; }
    /// The left and right samples of a frame; silence outside the sound. Reading in order is what is fast.
    Vec2 Frame(std::int64_t index);

private:
    void DecodeFrom(std::int64_t index);

    std::string_view bytes;
    std::int64_t bytePosition = 0;
    sf_private_tag* file = nullptr;
    std::int64_t frameCount = 0;
    int sampleRate = 1, channels = 1;
    std::vector<float> piece;
    std::int64_t pieceStart = 0, pieceEnd = 0;
};

}  // namespace engine
