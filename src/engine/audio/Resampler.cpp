/*
 * Steps through a clip's frames at the ratio of the two sample rates times the pitch,
 * interpolating between them. The place is kept twice: position in seconds for the end and for
 * seeking, window and fraction for the samples.
 */
#include "engine/audio/Resampler.h"

#include <cmath>

#include "engine/audio/AudioDevice.h"

namespace engine {
namespace {

// A Catmull-Rom curve: it gives b at t = 0 and c at t = 1.
Vec2 Cubic(const std::array<Vec2, 4>& frames, float t) {
    const auto& [a, b, c, d] = frames;
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

bool Resampler::MixInto(std::span<Vec2> block, float pitch, bool loops, float fromGain, float toGain) {
    if (mustSeek) Seek(loops);
    // Clip frames per output frame: a 22050 Hz clip at pitch 1 moves by 0.5.
    const double step = static_cast<double>(pitch) * decoder->SampleRate() / AudioDevice::sampleRate;
    const float glide = (toGain - fromGain) / static_cast<float>(block.size());
    float gain = fromGain;
    for (Vec2& frame : block) {
        frame += Cubic(window, static_cast<float>(fraction)) * gain;
        gain += glide;
        for (fraction += step; fraction >= 1; --fraction) Shift(loops);
    }
    const bool goesOn = Skip(static_cast<double>(block.size()) * pitch / AudioDevice::sampleRate, loops);
    // Skip asks for a seek, but here the window has moved along with the position.
    mustSeek = false;
    return goesOn;
}

bool Resampler::Skip(double seconds, bool loops) {
    position = loops ? std::fmod(position + seconds, length) : position + seconds;
    mustSeek = true;
    return position < length;
}

void Resampler::Seek(bool loops) {
    if (!decoder) decoder.emplace(clip->Bytes());
    // One frame early, so that the frame at the position becomes the window's second. At the start
    // this is frame -1, which reads as silence.
    nextFrame = static_cast<std::int64_t>(position * decoder->SampleRate()) - 1;
    fraction = 0;
    for (std::size_t i = 0; i < window.size(); ++i) Shift(loops);
}

void Resampler::Shift(bool loops) {
    if (loops && nextFrame >= decoder->FrameCount()) nextFrame = 0;
    window = {window[1], window[2], window[3], decoder->Frame(nextFrame++)};
}

}  // namespace engine
