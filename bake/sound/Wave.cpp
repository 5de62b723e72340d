/*
 * Holds sound in memory as floats and leaves synthesis, effects and encoding to sox, which it
 * reaches through headerless files in a Scratch folder. Mixing, looping, trimming and levelling
 * work directly on the samples. Every length is kept to whole frames, so that the channels never
 * change places.
 */
#include "sound/Wave.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace bake {
namespace {

/// Leaves room for the overshoot of the encoder.
constexpr double ceiling = -2;
/// Relative to the peak.
constexpr double inaudible = -60;

// 0 dB gives 1, -20 dB gives 0.1.
double Amplitude(double decibels) {
    return std::pow(10, decibels / 20);
}

/// -R makes noise and stream numbers the same in every run; -D keeps silence free of dither.
Command Sox() {
    return {"sox", "-R", "-D", "-V1"};
}

}  // namespace

Wave::Wave(int rate, int channels, const Bytes& raw)
    : rate(rate), channels(channels), samples(raw.size() / sizeof(float)) {
    // Bytes beyond the last whole float are dropped. The check keeps null pointers of empty
    // buffers away from memcpy.
    if (!samples.empty()) std::memcpy(samples.data(), raw.data(), samples.size() * sizeof(float));
}

Wave Wave::FromSox(int rate, int channels, const Command& input, const Command& effects) {
    const Scratch scratch;
    Run(Sox() + input + Wave(rate, channels).RawFormat() + Command{scratch.Path("out")} + effects);
    return {rate, channels, scratch.Read("out")};
}

Wave Wave::Through(const Command& effects) const {
    const Scratch scratch;
    return FromSox(rate, channels, Save(scratch), effects);
}

Bytes Wave::ToOgg(int quality) const {
    const Scratch scratch;
    Run(Sox() + Save(scratch) +
        Command{"-C", std::to_string(quality), "--comment", "", scratch.Path("out.ogg")});
    return scratch.Read("out.ogg");
}

// Both waves must have the same rate, as nothing is resampled but for the speed. The sum is not
// limited here; Level brings it into range.
void Wave::Add(const Wave& other, double atSeconds, double gain, double speed) {
    if (other.samples.size() < 2) return;
    const size_t start = SamplesIn(atSeconds);
    // Each output sample blends two neighbours, so the last one serves only as a neighbour. Five
    // samples at speed 2 give a length of 2, read at positions 0 and 2.
    const auto length = static_cast<size_t>(static_cast<double>(other.samples.size() - 1) / speed);
    samples.resize(std::max(samples.size(), start + length));
    const double amplitude = Amplitude(gain);
    for (size_t index = 0; index < length; ++index) {
        const double position = static_cast<double>(index) * speed;
        const auto before = static_cast<size_t>(position);
        samples[start + index] +=
            static_cast<float>(amplitude * std::lerp(other.samples[before], other.samples[before + 1],
                                                     position - std::floor(position)));
    }
}

void Wave::Loop(double seconds) {
    const size_t length = SamplesIn(seconds);
    if (length == 0) throw std::runtime_error("the loop has no length");
    // A tail longer than the loop wraps more than once: with a length of 4, sample 9 is added to
    // sample 1. A sound that is too short is filled up with silence by the resize.
    for (size_t index = length; index < samples.size(); ++index) samples[index % length] += samples[index];
    samples.resize(length);
}

void Wave::TrimTail() {
    // With a peak of 0.5, the end is cut while it stays below 0.0005. In pure silence the floor is
    // 0 and nothing is below it, so the length stays.
    const double floor = Peak() * Amplitude(inaudible);
    while (!samples.empty() && (std::abs(samples.back()) < floor || samples.size() % channels != 0))
        samples.pop_back();
}

void Wave::Level(double decibels, double seconds) {
    const float peak = Peak();
    // Near silence would be blown up by a huge gain, and true silence would divide by zero. An
    // empty wave leaves here too.
    if (peak < Amplitude(-90)) {
        std::ranges::fill(samples, 0.0f);
        return;
    }
    const size_t window = std::min(samples.size(), SamplesIn(seconds));
    double energy = 0, mostEnergy = 0;
    for (size_t index = 0; index < samples.size(); ++index) {
        energy += samples[index] * samples[index];
        // The sum slides along: the newest sample enters and the one that falls out of the window
        // leaves, so one pass finds the loudest stretch.
        if (index >= window) energy -= samples[index - window] * samples[index - window];
        mostEnergy = std::max(mostEnergy, energy);
    }
    const double loudness = std::sqrt(mostEnergy / static_cast<double>(window));
    // The peak has the last word. With a loudness of 0.1 and a peak of 1, a level of -16 dB asks
    // for a gain of 1.58, but the ceiling allows 0.79.
    const auto gain = static_cast<float>(std::min(Amplitude(decibels) / loudness, Amplitude(ceiling) / peak));
    for (float& sample : samples) sample *= gain;
}

Command Wave::RawFormat() const {
    return {"-t", "f32", "-r", std::to_string(rate), "-c", std::to_string(channels)};
}

Command Wave::Save(const Scratch& scratch) const {
    const std::string_view raw(reinterpret_cast<const char*>(samples.data()), samples.size() * sizeof(float));
    return RawFormat() + Command{scratch.Write("in", raw)};
}

size_t Wave::SamplesIn(double seconds) const {
    // Rounds to frames before multiplying, so that the result is a multiple of the channels.
    return static_cast<size_t>(std::lround(seconds * rate)) * channels;
}

float Wave::Peak() const {
    float peak = 0;
    for (const float sample : samples) peak = std::max(peak, std::abs(sample));
    return peak;
}

}  // namespace bake
