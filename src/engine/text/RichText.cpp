/*
 * Turns text with tags into a flat list of characters that each carry their own style. One pass
 * goes from front to back: a known tag changes the depth or colour given to later characters, or
 * adds a sprite, and whatever is no known tag is added as text. A `Reader` serves for one text, as
 * its result is moved out at the end.
 */
#include "engine/text/RichText.h"

#include <algorithm>

#include "engine/core/Unicode.h"

namespace engine {
namespace {

// The small forms: one character each, and mirrored like the real ones, so cutting and shaping keep them.
constexpr char32_t escapedOpen = 0xFE64, escapedClose = 0xFE65;
constexpr std::size_t longestTag = 96;

// Applied after the search for tags, so an escaped bracket cannot open one. A tab becomes a space.
char32_t Shown(char32_t code) {
    if (code == escapedOpen) return U'<';
    if (code == escapedClose) return U'>';
    return code != U'\n' && code < U' ' ? U' ' : code;
}

/// What stands between `start` and `end`, when the tag begins and ends with them.
std::optional<std::string_view> Between(std::string_view tag, std::string_view start, std::string_view end) {
    // The tag must be longer than both ends together, so they cannot overlap, and a sprite with an
    // empty name stays text.
    if (tag.size() <= start.size() + end.size() || !tag.starts_with(start) || !tag.ends_with(end)) return {};
    return tag.substr(start.size(), tag.size() - start.size() - end.size());
}

class Reader {
public:
    explicit Reader(TextStyle style) : style(style) {}

    std::vector<StyledCharacter> Read(std::u32string_view text) {
        characters.reserve(text.size());
        while (!text.empty()) {
            std::size_t length = style.rich && text.front() == U'<' ? ReadTag(text) : 0;
            if (length == 0) {
                // Of "\r\n" only the first character is passed over here; the next turn adds the
                // line break.
                if (!text.starts_with(U"\r\n")) Add(Shown(text.front()));
                length = 1;
            }
            text.remove_prefix(length);
        }
        return std::move(characters);
    }

private:
    StyledCharacter& Add(char32_t code) {
        characters.push_back({code, style.bold || bold > 0, style.italic || italic > 0});
        if (!colors.empty()) characters.back().color = colors.back();
        return characters.back();
    }

    /// The length of the tag that the text begins with, or 0.
    std::size_t ReadTag(std::u32string_view text) {
        // For "<b>", `end` is 2, the tag is "b" and the length 3. A bracket that is not closed
        // within 96 characters is text.
        const std::size_t end = text.substr(0, longestTag).find(U'>');
        return end != text.npos && Apply(Unicode::Encode(text.substr(1, end - 1))) ? end + 1 : 0;
    }

    bool Apply(std::string_view tag) {
        if (tag == "b" || tag == "/b") {
            // Without the floor at 0, the stray end in "</b><b>x" would cancel the start after it,
            // and x would not be bold.
            bold = std::max(0, bold + (tag == "b" ? 1 : -1));
        } else if (tag == "i" || tag == "/i") {
            italic = std::max(0, italic + (tag == "i" ? 1 : -1));
        } else if (tag == "/color") {
            if (!colors.empty()) colors.pop_back();
        } else if (const auto color = Color::FromHex(Between(tag, "color=", "").value_or(""))) {
            colors.push_back(*color);
        } else if (const auto name = Between(tag, "sprite name=\"", "\"")) {
            Add(StyledCharacter::spriteCode).sprite = *name;
        } else {
            return false;
        }
        return true;
    }

    TextStyle style;
    int bold = 0, italic = 0;
    std::vector<Color> colors;
    std::vector<StyledCharacter> characters;
};

}  // namespace

std::vector<StyledCharacter> ReadStyledText(std::string_view text, TextStyle style) {
    return Reader(style).Read(Unicode::Decode(text));
}

std::string EscapeTags(std::string_view text) {
    std::u32string characters = Unicode::Decode(text);
    std::ranges::replace(characters, U'<', escapedOpen);
    std::ranges::replace(characters, U'>', escapedClose);
    return Unicode::Encode(characters);
}

}  // namespace engine
