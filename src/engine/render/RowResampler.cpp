/*
 * Resizes in two passes for each new row, with weights worked out beforehand for both directions.
 * BlendRows adds up the old rows into one line of the old width, and BlendColumns blends that line
 * across into the output. Each set of weights adds up to 256, so 16-bit sums are enough: 255 * 256
 * + 128 = 65408.
 */
#include "engine/render/RowResampler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace engine {
namespace {

/// A pixel's four channels, which are weighted at once.
using WidePixel = std::uint16_t __attribute__((vector_size(8)));
using Pixel = std::uint8_t __attribute__((vector_size(4)));

/// `count` is a constant for the usual numbers of taps, so that the inner loop is unrolled.
void BlendColumns(const std::uint16_t* line, const std::vector<int>& firsts, const std::uint16_t* weights,
                  auto count, std::uint8_t* out) {
    for (const int first : firsts) {
        // Starting at 128, half of 256, makes the shift by 8 round to the nearest.
        WidePixel sum{128, 128, 128, 128}, old;
        for (int tap = 0; tap < count; ++tap) {
            std::memcpy(&old, line + 4 * (first + tap), sizeof old);
            sum += old * *weights++;
        }
        const Pixel pixel = __builtin_convertvector(sum >> 8, Pixel);
        std::memcpy(out, &pixel, sizeof pixel);
        out += sizeof pixel;
    }
}

}  // namespace

RowResampler::Taps::Taps(int from, int to) : first(to) {
    // A new pixel covers `step` old ones when shrinking, but at least one when growing. From 100
    // to 40, step is 2.5 and reach 1.25, which takes 4 taps: 3 to cover the span and one more
    // because it can begin inside a pixel.
    const double step = static_cast<double>(from) / to, reach = std::max(step, 1.0) / 2;
    count = static_cast<int>(std::ceil(2 * reach)) + 1;
    weights.resize(static_cast<std::size_t>(to) * count);
    for (int i = 0; i < to; ++i) {
        const double low = std::max((i + 0.5) * step - reach, 0.0);
        const double high = std::min<double>((i + 0.5) * step + reach, from);
        first[i] = static_cast<int>(low);
        long given = 0;
        for (int tap = 0; tap < count; ++tap) {
            const double end = std::min(first[i] + tap + 1.0, high);
            // The running total is rounded, not each weight, so that no error is left at the end.
            // From 3 to 1 the totals are 85, 171, 256 and 256, and the weights 85, 86, 85 and 0.
            const long upToHere = std::lround(256 * (end - low) / (high - low));
            weights[i * count + tap] = static_cast<std::uint16_t>(upToHere - given);
            given = upToHere;
        }
    }
}

// The line has `columns.count` spare pixels past the old width, which stay zero, so taps beyond
// the right edge read within it.
RowResampler::RowResampler(glm::ivec2 from, glm::ivec2 to)
    : isSameSize(from == to),
      oldWidth(from.x),
      columns(from.x, to.x),
      rows(from.y, to.y),
      line(4 * (from.x + columns.count)) {}

void RowResampler::MakeRow(int y, const Source& source, std::uint8_t* out) {
    if (isSameSize) {
        std::copy_n(source(y), 4 * oldWidth, out);
        return;
    }
    BlendRows(y, source);
    const auto blend = [&](auto count) {
        BlendColumns(line.data(), columns.first, columns.weights.data(), count, out);
    };
    // Growing takes 2 taps, and shrinking to no less than half takes 3.
    columns.count == 3 ? blend(std::integral_constant<int, 3>()) : blend(columns.count);
}

void RowResampler::BlendRows(int y, const Source& source) {
    const int channels = 4 * oldWidth;
    std::uint16_t* __restrict sums = line.data();
    std::fill_n(sums, channels, 128);
    for (int tap = 0; tap < rows.count; ++tap) {
        const std::uint16_t weight = rows.weights[y * rows.count + tap];
        // A tap without weight can lie past the last row: from 4 rows to 2, the second new row has
        // taps 2, 3 and 4. It must not be asked for.
        if (weight == 0) continue;
        const std::uint8_t* old = source(rows.first[y] + tap);
        for (int i = 0; i < channels; ++i) sums[i] += old[i] * weight;
    }
    for (int i = 0; i < channels; ++i) sums[i] >>= 8;
}

}  // namespace engine
