#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct hb_font_t;
struct FT_FaceRec_;

namespace engine {

/// A glyph's coverage, a byte to a pixel, top row first. `left` and `top` lead from the pen to its corner.
struct GlyphBitmap {
    int width = 0, height = 0, left = 0, top = 0;
    std::vector<std::uint8_t> coverage;
};

/// One face of a font file, which is mapped into memory when first used and stays for the whole run.
class FontFace {
public:
    /// Nothing when the build found no file of that name.
    static FontFace* Find(std::string_view fileName, int index);

    FontFace(std::string path, int index) : path(std::move(path)), index(index) {}

    bool Has(char32_t character);
    hb_font_t* Shaper();
    /// The size of the shaper's unit, in ems.
    float Unit();
    GlyphBitmap Rasterise(unsigned glyph, float pixelsPerEm);

private:
    std::string path;
    int index;
    hb_font_t* shaper = nullptr;
    FT_FaceRec_* outlines = nullptr;
};

}  // namespace engine
