#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

class FontFace;
struct XmlElement;

/// Whose forms the Chinese characters take.
enum class HanRegion { Japanese, Korean, Chinese };

/// A list of families from `Fonts/NAME.xml`. Each character is drawn with the first that has it.
class Font {
public:
    static Asset<Font> Load(std::string_view path);
    /// "Fonts/Body".
    static Asset<Font> Default();

    /// The region of the texts that hold neither kana nor Hangul, which speak for themselves.
    static void SetDefaultRegion(HanRegion region);
    static HanRegion DefaultRegion();

    struct Choice {
        FontFace* face = nullptr;
        /// Italic was asked for and the family has none, so the upright glyph is to lean.
        bool leans = false;

        bool operator==(const Choice&) const = default;
    };
    /// The first family's face when none has the character.
    Choice Choose(char32_t character, bool bold, bool italic, HanRegion region) const;

private:
    struct Family {
        /// Regular and bold; the italic ones may be missing.
        std::array<FontFace*, 2> upright{}, italic{};
        std::optional<HanRegion> region;

        Choice Styled(bool isBold, bool isItalic) const;
    };

    static Family ReadFamily(const XmlElement& element);

    std::vector<Family> families;
};

}  // namespace engine
