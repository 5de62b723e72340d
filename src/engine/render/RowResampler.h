#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

/// Resizes premultiplied pixels one row at a time: bilinear, and averaging when it shrinks.
class RowResampler {
public:
    /// Gives a row of the original. Unless the picture grows, no row is asked for after a later one.
    using Source = std::function<const std::uint8_t*(int y)>;

    RowResampler(glm::ivec2 from, glm::ivec2 to);

    void MakeRow(int y, const Source& source, std::uint8_t* out);

private:
    /// For each new pixel, `count` weights that add up to 256, for the old pixels from its `first` on.
    struct Taps {
        Taps(int from, int to);

        int count;
        std::vector<int> first;
        std::vector<std::uint16_t> weights;
    };

    void BlendRows(int y, const Source& source);

    bool isSameSize;
    int oldWidth;
    Taps columns, rows;
    std::vector<std::uint16_t> line;
};

}  // namespace engine
