#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/text/RichText.h"

namespace engine {

/// The bidirectional levels of a paragraph: even runs to the right, odd to the left.
struct Directions {
    std::uint8_t base = 0;
    std::vector<std::uint8_t> levels;
};

/// Puts a paragraph into the order in which it is read, so that one way of wrapping and revealing serves all.
/// It may come in display order (known by its presentation forms), in display order `reversed`, or as typed.
/// For the first two, the levels give back exactly the display order that came in.
Directions PutInReadingOrder(std::span<StyledCharacter> paragraph, bool reversed);

/// The characters as UTF-16 with exactly one unit each, so that ICU's positions are ours.
std::u16string OneUnitEach(std::span<const StyledCharacter> characters);

}  // namespace engine
