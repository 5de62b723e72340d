/*
 * Turns shaped text into textured quads once, so that drawing it again, or only its first
 * characters, needs no new layout. The constructor sorts the quads into shadows, plain glyphs and
 * coloured ones, and `AddQuad` splits each layer into batches of one texture. `Draw` then cuts
 * each batch at a character count. That cut is a binary search, so the character numbers in a
 * batch must not fall.
 */
#include "engine/text/TextMesh.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/render/Sprite.h"
#include "engine/text/GlyphAtlas.h"

namespace engine {
namespace {

// A full batch has 2048 * 4 = 8192 vertices, so its highest index, 8191, fits the 16-bit indices.
constexpr std::size_t quadsPerBatch = 2048;
// Sideways shift for each unit of height, for fonts that lean.
constexpr float lean = 0.2f;
/// In ems.
constexpr float shadowDrop = 0.05f, shadowBlur = 0.05f, spriteSize = 1.15f;

// Two triangles for each quad, built once and shared by all batches: quad 1 gives 4, 5, 6, 4, 6,
// 7. `quads` must not exceed `quadsPerBatch`, or the span would run past the table.
std::span<const std::uint16_t> QuadIndices(std::size_t quads) {
    static const std::vector<std::uint16_t> indices = [] {
        std::vector<std::uint16_t> all;
        for (std::size_t quad = 0; quad < quadsPerBatch; ++quad) {
            for (const int corner : {0, 1, 2, 0, 2, 3})
                all.push_back(static_cast<std::uint16_t>(quad * 4 + corner));
        }
        return all;
    }();
    return std::span(indices).first(quads * 6);
}

}  // namespace

TextMesh::TextMesh(const ShapedText& text, const TextLayout& layout, float density, bool hasShadow,
                   std::string_view spriteSheet)
    : density(density), fontSize(layout.FontSize()) {
    // The atlas takes the blur in whole pixels: a font size of 40 at density 2 gives 40 * 2 * 0.05
    // = 4.
    const int blur = static_cast<int>(std::clamp(std::round(fontSize * density * shadowBlur), 1.0f, 12.0f));
    for (const ShapedText::Glyph& glyph : text.glyphs) {
        const Vec2 pen = layout.Origin(glyph.character) + glyph.offset * fontSize;
        if (hasShadow) AddGlyph(shadows, glyph, pen - Vec2(0, shadowDrop * fontSize), blur, {});
        const std::optional<Color>& color = text.characters[glyph.character].color;
        AddGlyph(color ? coloured : plain, glyph, pen, 0, color.value_or(Color{}));
    }
    AddSprites(text, layout, spriteSheet);
}

void TextMesh::AddGlyph(Layer& layer, const ShapedText::Glyph& glyph, Vec2 pen, int blur, Color color) {
    // Text above the atlas's largest size uses the largest glyphs, and `pixel`, the units that one
    // atlas pixel covers, grows to make up for it.
    const float pixelsPerEm = std::min(fontSize * density, GlyphAtlas::largestSize);
    const GlyphAtlas::Entry entry = GlyphAtlas::Shared().Get(*glyph.font.face, glyph.id, pixelsPerEm, blur);
    // A glyph without a page leaves no quad, so quads have to carry their character number; their
    // index does not tell it.
    if (!entry.page) return;
    const float pixel = fontSize / pixelsPerEm;
    // Only the height of the baseline is rounded to a whole pixel; x keeps its fraction, and with
    // it the exact spacing.
    const Affine place{{pixel, 0},
                       {glyph.font.leans ? lean * pixel : 0, pixel},
                       {pen.x, std::round(pen.y * density) / density}};
    AddQuad(layer, entry.page, glyph.character, place, entry.box, entry.uv, color);
}

void TextMesh::AddSprites(const ShapedText& text, const TextLayout& layout, std::string_view sheet) {
    for (int i = 0; i < std::ssize(text.characters); ++i) {
        const std::string& name = text.characters[i].sprite;
        if (name.empty()) continue;
        const Asset<Sprite> sprite = Sprite::Find(fmt::format("{}/{}", sheet, name));
        if (!sprite) {
            Log::Warning(fmt::format("The sheet \"{}\" has no inline sprite \"{}\"", sheet, name));
            continue;
        }
        // The longer side becomes 1.15 ems. At font size 40 a sprite of 200 by 100 is drawn 46 by
        // 23.
        const Vec2 half =
            sprite->Size() * (spriteSize * fontSize / 2 / std::max(sprite->Size().x, sprite->Size().y));
        const Vec2 centre =
            layout.Origin(i) + Vec2(ShapedText::spriteAdvance / 2, TextLayout::rowMiddle) * fontSize;
        AddQuad(coloured, sprite->GetTexture(), i, {}, {centre - half, centre + half}, sprite->Uv(), {});
        // `AddQuad` has just put the sprite in the last batch. Drawing it smaller packs its pixels
        // closer, so the resolution rises by the same factor.
        coloured.back().resolution = sprite->Resolution() * sprite->Size().x / (2 * half.x);
    }
}

void TextMesh::AddQuad(Layer& layer, const Asset<Texture>& texture, int character, const Affine& place,
                       const Rect& box, const Rect& uv, Color color) {
    if (layer.empty() || layer.back().texture != texture || layer.back().characters.size() == quadsPerBatch) {
        layer.push_back({texture});
    }
    layer.back().characters.push_back(character);
    // The corners go round the box in the order that `QuadIndices` counts on.
    for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        const Vec2 position = place * glm::mix(box.min, box.max, corner);
        layer.back().vertices.push_back({position, glm::mix(uv.min, uv.max, corner), color});
    }
}

// Shadows go first, to lie under all glyphs. Their alpha is multiplied by the text's, so both fade
// together; coloured quads take nothing but the alpha from `color`.
void TextMesh::Draw(DrawList& list, int characterCount, Color color, Color shadow) const {
    DrawLayer(list, shadows, characterCount, shadow.WithAlpha(shadow.a * color.a));
    DrawLayer(list, plain, characterCount, color);
    DrawLayer(list, coloured, characterCount, Color{}.WithAlpha(color.a));
}

void TextMesh::DrawLayer(DrawList& list, const Layer& layer, int characterCount, Color tint) {
    for (const Batch& batch : layer) {
        // Counts the quads whose character comes before `characterCount`: characters 0, 0, 1, 3
        // with a count of 2 give three quads.
        const std::size_t quads =
            std::ranges::lower_bound(batch.characters, characterCount) - batch.characters.begin();
        if (quads == 0) continue;
        list.SetTint(tint);
        list.SetResolution(batch.resolution);
        list.AddTriangles(batch.texture, std::span(batch.vertices).first(quads * 4), QuadIndices(quads));
    }
}

}  // namespace engine
