/*
 * Rasterises glyphs when first asked for, blurs them if wanted and packs them in rows, or shelves,
 * on a shared texture page. Get answers from its cache or goes through Rasterise, Blur and Add,
 * which takes its room from Reserve. Beginning a new page empties the cache, while entries already
 * given out keep their old page.
 */
#include "engine/text/GlyphAtlas.h"

#include <algorithm>

namespace engine {
namespace {

/// A box blur along the rows. The result is transposed, so that a second call does the columns.
GlyphBitmap BlurRows(const GlyphBitmap& bitmap, int radius) {
    // The blur spreads each row by `radius` at both ends: with radius 1, a row of 4 pixels becomes
    // 6.
    const int window = 2 * radius + 1;
    GlyphBitmap result{bitmap.height, bitmap.width + window - 1};
    result.coverage.resize(result.width * result.height);
    for (int y = 0; y < bitmap.height; ++y) {
        const auto at = [&](int x) {
            return x >= 0 && x < bitmap.width ? bitmap.coverage[y * bitmap.width + x] : 0;
        };
        for (int x = 0, sum = 0; x < result.height; ++x) {
            // A running sum adds the pixel that enters the window and drops the one that leaves.
            // With radius 1 the row 30, 60 gives sums 30, 90, 90, 60 and so 10, 30, 30, 20.
            sum += at(x) - at(x - window);
            result.coverage[x * result.width + y] = static_cast<std::uint8_t>(sum / window);
        }
    }
    return result;
}

GlyphBitmap Blur(const GlyphBitmap& bitmap, int radius) {
    GlyphBitmap result = BlurRows(BlurRows(bitmap, radius), radius);
    // The bitmap grew by `radius` on every side, so its corner moves out to keep the glyph in
    // place.
    result.left = bitmap.left - radius;
    result.top = bitmap.top + radius;
    return result;
}

}  // namespace

GlyphAtlas& GlyphAtlas::Shared() {
    // Never destroyed, since the graphics device is gone before statics are.
    static GlyphAtlas& atlas = *new GlyphAtlas;
    return atlas;
}

GlyphAtlas::Entry GlyphAtlas::Get(FontFace& face, unsigned glyph, float pixelsPerEm, int blur) {
    const std::tuple key(&face, glyph, pixelsPerEm, blur);
    if (const auto found = entries.find(key); found != entries.end()) return found->second;

    const GlyphBitmap bitmap = face.Rasterise(glyph, pixelsPerEm);
    Entry entry;
    // Blurring twice gives a softer slope than one box and spreads twice the radius. A glyph
    // without ink keeps an empty entry, which is cached too.
    if (!bitmap.coverage.empty()) entry = Add(blur > 0 ? Blur(Blur(bitmap, blur), blur) : bitmap);
    // Stored only after Add, which may empty the map when it begins a new page.
    return entries[key] = entry;
}

GlyphAtlas::Entry GlyphAtlas::Add(const GlyphBitmap& bitmap) {
    // The quad takes in a clear border, so that filtering never cuts an edge off.
    const Vec2 size(bitmap.width + 2, bitmap.height + 2);
    // With its border a glyph can have at most 1022 pixels a side; a larger one gets an entry
    // without a page.
    if (size.x > pageSize || size.y > pageSize) return {};
    const PixelRect cell = Reserve(bitmap.width + 2, bitmap.height + 2);
    page->Update({cell.x + 1, cell.y + 1, bitmap.width, bitmap.height}, bitmap.coverage.data(), bitmap.width);

    // The box has y upwards: with `top` 10 and height 12, the bordered size is 14 and the box runs
    // from -3 to 11.
    const Vec2 bottomLeft(bitmap.left - 1, bitmap.top + 1 - size.y);
    // Page rows run downwards, so the bottom of the box takes the larger row of the cell.
    const Rect uv{Vec2(cell.x, cell.y + size.y) / page->Size(), Vec2(cell.x + size.x, cell.y) / page->Size()};
    return {page, {bottomLeft, bottomLeft + size}, uv};
}

PixelRect GlyphAtlas::Reserve(int width, int height) {
    // A full shelf is closed, and the next begins below its tallest glyph.
    if (shelf.x + width > pageSize) shelf = {0, shelf.y + shelf.height, 0, 0};
    if (!page || shelf.y + height > pageSize) {
        page = Texture::Coverage(pageSize, pageSize);
        // Otherwise Get would go on giving out glyphs of the old page and keep it in memory.
        entries.clear();
        shelf = {};
    }
    const PixelRect cell{shelf.x, shelf.y, width, height};
    shelf.x += width;
    shelf.height = std::max(shelf.height, height);
    return cell;
}

}  // namespace engine
