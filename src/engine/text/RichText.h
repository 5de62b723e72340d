#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// One character of a text whose tags have been read. An inline sprite is one character too.
struct StyledCharacter {
    static constexpr char32_t spriteCode = 0xFFFC;

    char32_t code = 0;
    bool bold = false, italic = false;
    std::optional<Color> color;
    std::string sprite;
};

struct TextStyle {
    bool bold = false, italic = false;
    /// Whether tags are read.
    bool rich = false;
};

/// Reads <b>, <i>, <color=#RRGGBB> and <sprite name="x">; anything else is text. "\r\n" is one line break.
std::vector<StyledCharacter> ReadStyledText(std::string_view text, TextStyle style);
/// Swaps angle brackets for stand-ins that `ReadStyledText` gives back as brackets but never reads as a tag.
std::string EscapeTags(std::string_view text);

}  // namespace engine
