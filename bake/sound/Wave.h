#pragma once

#include <vector>

#include "core/Files.h"
#include "core/Process.h"

namespace bake {

/// Sound as interleaved samples, from -1 to 1. Levels are in decibels below full scale.
class Wave {
public:
    Wave(int rate, int channels) : rate(rate), channels(channels) {}
    /// From raw 32-bit floats.
    Wave(int rate, int channels, const Bytes& raw);

    /// What sox makes of `input` (a file, or "-n" for nothing) with these effects.
    static Wave FromSox(int rate, int channels, const Command& input, const Command& effects);
    Wave Through(const Command& effects) const;
    /// `quality` is Vorbis's, from -1 to 10.
    Bytes ToOgg(int quality) const;

    /// Mixes in a mono sound, played `speed` times as fast.
    void Add(const Wave& other, double atSeconds, double gain, double speed);
    /// Gives it exactly this length. What rings on beyond the end is mixed into the start, so it loops with
    /// no seam.
    void Loop(double seconds);
    /// Drops the inaudible end.
    void TrimTail();
    /// Brings its loudest stretch of `seconds` to this mean level, or as near as it gets without clipping.
    void Level(double decibels, double seconds);

private:
    Command RawFormat() const;
    Command Save(const Scratch& scratch) const;
    size_t SamplesIn(double seconds) const;
    float Peak() const;

    int rate;
    int channels;
    std::vector<float> samples;
};

}  // namespace bake
