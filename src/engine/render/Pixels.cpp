/*
 * Converts pictures between straight and premultiplied alpha, tests pixels for opacity, and
 * resizes through RowResampler. Premultiply spreads a pixel over a 64-bit number, scales its four
 * channels with one multiplication and folds it back, while Unpremultiply has to divide channel by
 * channel.
 */
#include "engine/render/Pixels.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "engine/render/RowResampler.h"

namespace engine::Pixels {
namespace {

std::span<std::uint8_t> Bytes(Picture& picture) {
    return {picture.Data(), std::size_t{4} * picture.Width() * picture.Height()};
}

/// A pixel's four channels are weighted at once, each in 16 bits of one number.
constexpr std::uint64_t lanes = 0x00ff00ff00ff00ff, half = 0x0080008000800080;

// The number's bytes 0 and 2 stay in place and bytes 1 and 3 move up by 24 bits, which leaves 8
// free bits above each for the product.
std::uint64_t Spread(const std::uint8_t* pixel) {
    std::uint32_t packed;
    std::memcpy(&packed, pixel, 4);
    return (packed | std::uint64_t{packed} << 24) & lanes;
}

// The largest lane is 255 * 256 + 128 = 65408, so no lane carries into the next.
std::uint64_t Average(std::uint64_t sum) {
    return (sum + half) >> 8 & lanes;
}

void Gather(std::uint64_t spread, std::uint8_t* pixel) {
    const auto packed = static_cast<std::uint32_t>(spread | spread >> 24);
    std::memcpy(pixel, &packed, 4);
}

}  // namespace

bool IsOpaque(std::span<const std::uint8_t> pixels) {
    // The alpha bits survive the AND only if each pixel has them all set. No pixels at all count
    // as opaque.
    std::uint32_t common = ~0u;
    for (std::size_t i = 0; i < pixels.size() / 4; ++i) {
        std::uint32_t pixel;
        std::memcpy(&pixel, &pixels[4 * i], 4);
        common &= pixel;
    }
    return std::bit_cast<std::array<std::uint8_t, 4>>(common)[3] == 255;
}

void Premultiply(Picture& picture) {
    const std::span<std::uint8_t> bytes = Bytes(picture);
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const std::uint8_t alpha = bytes[i + 3];
        if (alpha == 255) continue;
        // Alpha 0 to 255 becomes a weight of 0 to 256, to suit the shift by 8. With alpha 128 the
        // weight is 129, and a channel of 200 becomes (25800 + 128) >> 8 = 101.
        Gather(Average(Spread(&bytes[i]) * (alpha + alpha / 128)), &bytes[i]);
        // The multiplication scaled alpha as well, so it is put back.
        bytes[i + 3] = alpha;
    }
}

void Unpremultiply(Picture& picture) {
    const std::span<std::uint8_t> bytes = Bytes(picture);
    for (std::size_t i = 0; i < bytes.size(); i += 4) {
        const int alpha = bytes[i + 3];
        if (alpha == 0 || alpha == 255) continue;
        for (std::uint8_t& channel : bytes.subspan(i, 3)) {
            // Rounds to the nearest; the limit catches a channel that is greater than its alpha.
            channel = static_cast<std::uint8_t>(std::min((channel * 255 + alpha / 2) / alpha, 255));
        }
    }
}

Picture Resample(const Picture& source, int width, int height) {
    Picture result(width, height);
    // An empty source gives a clear picture of the new size.
    if (result.IsEmpty() || source.IsEmpty()) return result;
    RowResampler resampler({source.Width(), source.Height()}, {width, height});
    const RowResampler::Source rowAt = [&](int y) {
        return source.Data() + std::size_t{4} * source.Width() * y;
    };
    for (int y = 0; y < height; ++y) resampler.MakeRow(y, rowAt, result.Data() + std::size_t{4} * width * y);
    return result;
}

}  // namespace engine::Pixels
