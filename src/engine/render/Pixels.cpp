#include "engine/render/Pixels.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>
#include <utility>

namespace engine::Pixels {
namespace {

std::span<std::uint8_t> Bytes(Picture& picture) {
    return {picture.Data(), std::size_t{4} * picture.Width() * picture.Height()};
}

/// The run of source pixels that makes one new pixel. The weights add up to 256.
struct Taps {
    int first = 0;
    std::vector<std::uint16_t> weights;
};

std::vector<Taps> TapsFor(int from, int to) {
    const double step = static_cast<double>(from) / to, reach = std::max(step, 1.0) / 2;
    std::vector<Taps> all(to);
    for (int i = 0; i < to; ++i) {
        const double low = std::max((i + 0.5) * step - reach, 0.0);
        const double high = std::min<double>((i + 0.5) * step + reach, from);
        all[i].first = static_cast<int>(low);
        long given = 0;
        for (int pixel = all[i].first; pixel < high; ++pixel) {
            const long upToHere = std::lround(256 * (std::min(pixel + 1.0, high) - low) / (high - low));
            all[i].weights.push_back(static_cast<std::uint16_t>(upToHere - given));
            given = upToHere;
        }
    }
    return all;
}

/// A pixel's four channels are weighted at once, each in 16 bits of one number.
constexpr std::uint64_t lanes = 0x00ff00ff00ff00ff, half = 0x0080008000800080;

std::uint64_t Spread(const std::uint8_t* pixel) {
    std::uint32_t packed;
    std::memcpy(&packed, pixel, 4);
    return (packed | std::uint64_t{packed} << 24) & lanes;
}

std::uint64_t Average(std::uint64_t sum) {
    return (sum + half) >> 8 & lanes;
}

void Gather(std::uint64_t spread, std::uint8_t* pixel) {
    const auto packed = static_cast<std::uint32_t>(spread | spread >> 24);
    std::memcpy(pixel, &packed, 4);
}

}  // namespace

bool Premultiply(Picture& picture) {
    const std::span<std::uint8_t> bytes = Bytes(picture);
    bool opaque = true;
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint8_t alpha = bytes[i + 3];
        if (alpha == 255) continue;
        opaque = false;
        Gather(Average(Spread(&bytes[i]) * (alpha + alpha / 128)), &bytes[i]);
        bytes[i + 3] = alpha;
    }
    return opaque;
}

void Unpremultiply(Picture& picture) {
    const std::span<std::uint8_t> bytes = Bytes(picture);
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const int alpha = bytes[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (std::uint8_t& channel : bytes.subspan(i, 3)) {
            channel = static_cast<std::uint8_t>(std::min((channel * 255 + alpha / 2) / alpha, 255));
        }
    }
}

Picture Resample(const Picture& source, int width, int height) {
    Picture result(width, height);
    if (result.IsEmpty() || source.IsEmpty()) return result;
    const std::vector<Taps> columns = TapsFor(source.Width(), width);
    std::vector<std::uint64_t> line(source.Width());
    std::uint8_t* out = result.Data();
    for (const Taps& row : TapsFor(source.Height(), height)) {
        std::ranges::fill(line, 0);
        const std::uint8_t* in = source.Data() + 4 * line.size() * row.first;
        for (const std::uint64_t weight : row.weights) {
            for (std::uint64_t& sum : line) sum += Spread(std::exchange(in, in + 4)) * weight;
        }
        for (const Taps& column : columns) {
            std::uint64_t sum = 0;
            const std::uint64_t* next = &line[column.first];
            for (const std::uint64_t weight : column.weights) sum += Average(*next++) * weight;
            Gather(Average(sum), std::exchange(out, out + 4));
        }
    }
    return result;
}

}  // namespace engine::Pixels
