#pragma once

#include <map>
#include <tuple>

#include "engine/render/Texture.h"
#include "engine/text/FontFace.h"

namespace engine {

/// The rasterised glyphs of all labels, on one page. A full page is left to those who still draw from it, and
/// a fresh one is begun.
class GlyphAtlas {
public:
    static constexpr int pageSize = 1024;
    /// In pixels to the em.
    static constexpr float largestSize = 256;

    struct Entry {
        /// Empty for a glyph without ink.
        Asset<Texture> page;
        /// In pixels from the pen.
        Rect box;
        Rect uv;
    };

    static GlyphAtlas& Shared();

    /// `blur` is a radius in pixels.
    Entry Get(FontFace& face, unsigned glyph, float pixelsPerEm, int blur);

private:
    Entry Add(const GlyphBitmap& bitmap);
    PixelRect Reserve(int width, int height);

    std::map<std::tuple<const FontFace*, unsigned, float, int>, Entry> entries;
    Asset<Texture> page;
    /// The free end of the shelf that is being filled.
    PixelRect shelf;
};

}  // namespace engine
