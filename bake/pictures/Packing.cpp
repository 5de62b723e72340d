/*
 * Places rectangles on a sheet without overlap, guided by a skyline of how far down each column is
 * filled. Pack tries several sheet widths, with the tallest rectangles first, and keeps the
 * cheapest result. A stable sort and strict comparisons make equal input give equal layouts.
 */
#include "pictures/Packing.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <utility>

#include <fmt/core.h>

namespace bake {
namespace {

/// The highest place for `size`, given how far down each column is filled. Only the steps of that skyline are
/// tried.
Rect HighestPlace(const std::vector<int>& skyline, const Rect& size) {
    std::optional<Rect> best;
    for (int x = 0; x + size.width <= std::ssize(skyline); ++x) {
        // A column level with its left neighbour can give no higher place than that neighbour did.
        if (x > 0 && skyline[x] == skyline[x - 1]) continue;
        // Over columns filled to 4, 4, 0, 0, a width of 2 fits at x = 2, y = 0, but a width of 3
        // must rest at y = 4.
        const int y = *std::max_element(skyline.begin() + x, skyline.begin() + x + size.width);
        if (!best || y < best->y) best = Rect{x, y, size.width, size.height};
    }
    return *best;
}

Packing PackWithin(int width, const std::vector<Rect>& sizes, const std::vector<size_t>& order) {
    // Places keep the order of `sizes`, whatever order they are filled in.
    Packing packing{.places = sizes};
    std::vector<int> skyline(width);
    for (const size_t index : order) {
        const Rect place = HighestPlace(skyline, sizes[index]);
        std::fill_n(skyline.begin() + place.x, place.width, place.Bottom());
        packing.places[index] = place;
        packing.width = std::max(packing.width, place.Right());
        packing.height = std::max(packing.height, place.Bottom());
    }
    return packing;
}

/// Every graphics chip takes a sheet no higher than it may be wide, so those come first.
std::pair<int, long> Cost(const Packing& packing) {
    // Heights up to maxSheetWidth rank alike, and the area decides between them.
    return {std::max(packing.height, maxSheetWidth), long{packing.width} * packing.height};
}

}  // namespace

Packing Pack(const std::vector<Rect>& sizes) {
    // There must be at least one size, as an empty range has no maximum.
    const int widest = std::ranges::max(sizes, {}, &Rect::width).width;
    if (widest > maxSheetWidth)
        throw std::runtime_error("a sprite is too wide for a sheet: lower data-scale");

    std::vector<size_t> tallestFirst(sizes.size());
    std::iota(tallestFirst.begin(), tallestFirst.end(), 0);
    std::ranges::stable_sort(tallestFirst, std::greater{}, [&](size_t index) { return sizes[index].height; });

    Packing best = PackWithin(maxSheetWidth, sizes, tallestFirst);
    // No width is below the widest sprite, so HighestPlace always finds a place.
    for (int width = widest; width < maxSheetWidth; width += 64) {
        Packing packing = PackWithin(width, sizes, tallestFirst);
        if (Cost(packing) < Cost(best)) best = std::move(packing);
    }
    if (best.height > maxSheetHeight) {
        throw std::runtime_error(fmt::format(
            "the sprites need {} x {} pixels: split the file or lower data-scale", best.width, best.height));
    }
    return best;
}

}  // namespace bake
