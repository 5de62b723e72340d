#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/text/Font.h"
#include "engine/text/RichText.h"

namespace engine {

/// A text in reading order with its glyphs chosen. All lengths are in ems, so it serves every size and width.
struct ShapedText {
    static constexpr float spriteAdvance = 1.25f;

    /// What layout needs of a character. The first character of a cluster carries all of its advance.
    struct Cell {
        float advance = 0;
        std::uint8_t level = 0;
        bool startsCluster = true;
        bool mayStartRow = false;
    };
    struct Glyph {
        Font::Choice font;
        unsigned id = 0;
        int character = 0;
        /// From the left edge of the character, on the baseline.
        Vec2 offset{0};
    };
    /// The characters between two line breaks.
    struct Paragraph {
        int begin = 0, end = 0;
        std::uint8_t level = 0;
    };

    std::vector<StyledCharacter> characters;
    std::vector<Cell> cells;
    /// In the order of their characters.
    std::vector<Glyph> glyphs;
    std::vector<Paragraph> paragraphs;
};

/// `reversed` is as for `PutInReadingOrder`.
ShapedText ShapeText(std::vector<StyledCharacter> characters, const Font& font, bool reversed);

}  // namespace engine
