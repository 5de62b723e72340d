/*
 * Finds the font files known to the build and opens each face on demand, through HarfBuzz for
 * characters and shaping and through FreeType for pixels. The two handles are opened separately,
 * on first use, and then kept in the face.
 */
#include "engine/text/FontFace.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <freetype/freetype.h>
#include <hb.h>

#include "engine/core/Fault.h"

namespace engine {
namespace {

constexpr std::string_view fontFiles[] = {
#include "FontFiles.inc"
};

FT_Library Rasteriser() {
    static FT_Library library = nullptr;
    if (!library && FT_Init_FreeType(&library)) throw Fault("Cannot start the glyph rasteriser");
    return library;
}

}  // namespace

FontFace* FontFace::Find(std::string_view fileName, int index) {
    // Map nodes never move and the map is never destroyed, so the pointers given out stay valid as
    // faces are added and until the program ends.
    static auto& faces = *new std::map<std::pair<std::string_view, int>, FontFace>;
    for (const std::string_view file : fontFiles) {
        // Only the part after the last slash is compared, and the first file listed wins.
        if (file.substr(file.rfind('/') + 1) != fileName) continue;
        // The key views the built-in list, not the caller's `fileName`, which may be gone later.
        return &faces.try_emplace({file, index}, std::string(file), index).first->second;
    }
    return nullptr;
}

bool FontFace::Has(char32_t character) {
    hb_codepoint_t glyph;
    return hb_font_get_nominal_glyph(Shaper(), character, &glyph);
}

hb_font_t* FontFace::Shaper() {
    if (shaper) return shaper;
    hb_blob_t* file = hb_blob_create_from_file_or_fail(path.c_str());
    if (!file) throw Fault("Cannot read the font " + path);
    hb_face_t* face = hb_face_create(file, index);
    shaper = hb_font_create(face);
    // The font holds its own reference to the face, and the face to the blob, so dropping these
    // leaves both alive as long as the shaper.
    hb_face_destroy(face);
    hb_blob_destroy(file);
    return shaper;
}

float FontFace::Unit() {
    return 1.0f / hb_face_get_upem(hb_font_get_face(Shaper()));
}

GlyphBitmap FontFace::Rasterise(unsigned glyph, float pixelsPerEm) {
    if (!outlines && FT_New_Face(Rasteriser(), path.c_str(), index, &outlines)) {
        throw Fault("Cannot read the font " + path);
    }
    // FreeType takes 64ths of a point, and at its default resolution a point is a pixel: 20.5
    // becomes 1312. A failure gives an empty bitmap, which the atlas treats as a glyph without
    // ink.
    if (FT_Set_Char_Size(outlines, 0, std::lround(pixelsPerEm * 64), 0, 0) ||
        FT_Load_Glyph(outlines, glyph, FT_LOAD_RENDER | FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP)) {
        return {};
    }
    const FT_GlyphSlot slot = outlines->glyph;
    GlyphBitmap bitmap{static_cast<int>(slot->bitmap.width), static_cast<int>(slot->bitmap.rows),
                       slot->bitmap_left, slot->bitmap_top};
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows in the slot lie `pitch` bytes apart, which may be more than the width. They are
        // copied out packed, since the next glyph loaded overwrites the slot.
        const std::uint8_t* row = slot->bitmap.buffer + y * slot->bitmap.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

}  // namespace engine
