#pragma once

#include <vector>

#include "pictures/Picture.h"

namespace bake {

constexpr int maxSheetWidth = 4096;
constexpr int maxSheetHeight = 8192;

struct Packing {
    int width = 0;
    int height = 0;
    /// In the order that they were given.
    std::vector<Rect> places;
};

/// Finds places for rectangles of the given sizes, in as small an area as it can. Throws when no sheet holds
/// them.
Packing Pack(const std::vector<Rect>& sizes);

}  // namespace bake
