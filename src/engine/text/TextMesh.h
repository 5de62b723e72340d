#pragma once

#include <vector>

#include "engine/render/DrawList.h"
#include "engine/text/TextLayout.h"

namespace engine {

/// The quads of a laid-out text at one pixel density, in reading order, so that any beginning can be drawn.
class TextMesh {
public:
    /// `spriteSheet` is the path of the sheet that holds the inline sprites.
    TextMesh(const ShapedText& text, const TextLayout& layout, float density, bool hasShadow,
             std::string_view spriteSheet);

    /// The pixels to a unit that it was made for.
    float Density() const { return density; }
    void Draw(DrawList& list, int characterCount, Color color, Color shadow) const;

private:
    struct Batch {
        Asset<Texture> texture;
        std::vector<DrawVertex> vertices;
        /// The character of each quad.
        std::vector<int> characters;
        /// As for `DrawList::SetResolution`.
        float resolution = 0;
    };
    using Layer = std::vector<Batch>;

    void AddGlyph(Layer& layer, const ShapedText::Glyph& glyph, Vec2 pen, int blur, Color color);
    void AddSprites(const ShapedText& text, const TextLayout& layout, std::string_view sheet);
    static void AddQuad(Layer& layer, const Asset<Texture>& texture, int character, const Affine& place,
                        const Rect& box, const Rect& uv, Color color);
    static void DrawLayer(DrawList& list, const Layer& layer, int characterCount, Color tint);

    float density, fontSize;
    /// `coloured` holds what keeps its own colour: tagged glyphs and sprites.
    Layer shadows, plain, coloured;
};

}  // namespace engine
