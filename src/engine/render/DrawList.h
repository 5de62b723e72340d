#pragma once

#include <cstdint>
#include <span>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "engine/render/Visual.h"

namespace engine {

class Frame;
class Sprite;
struct Batch;

struct DrawVertex {
    Vec2 position{0}, uv{0};
    Color color;
};

/// What one graphic adds its shapes to, in its object's own space. The list applies the transform, the
/// graphic's colour and material, the opacity of its groups and the clip of its masks. Without a texture a
/// shape is plain colour.
class DrawList {
public:
    DrawList(Frame& frame, const DrawState& state, Color tint, const Asset<Material>& material);

    /// `uv.min` is the texture coordinate at `rect.min` (bottom left), and `uv.max` the one at `rect.max`.
    void AddQuad(const Asset<Texture>& texture, const Rect& rect, const Rect& uv, Color color = {});
    void AddRect(const Rect& rect, Color color = {}) { AddQuad(nullptr, rect, {}, color); }
    void AddSprite(const Sprite& sprite, const Rect& rect, Color color = {});
    /// One call with many triangles is much cheaper than many calls.
    void AddTriangles(const Asset<Texture>& texture, std::span<const DrawVertex> vertices,
                      std::span<const std::uint16_t> indices);

    /// These change how the shapes added after them are drawn.
    void SetTint(Color color);
    void ClipTo(const Rect& rect);
    void Transform(const Affine& inner);
    /// How many of the texture's pixels fall on one local unit. When it is said, a picture that is drawn
    /// small stays smooth, and one that is drawn large keeps its detail.
    void SetResolution(float texelsPerUnit) { resolution = texelsPerUnit; }

    /// Whether any of a local rectangle can be seen.
    bool IsVisible(const Rect& rect) const;
    /// The window's pixels to one local unit.
    float PixelsPerUnit() const;
    const Affine& ToView() const { return state.toView; }
    /// Differs from one frame to the next, for what is worked out once in each.
    std::uint64_t FrameNumber() const;

private:
    Batch& BatchFor(const Asset<Texture>& texture, const Rect& bounds);
    void AddVertex(Batch& batch, const DrawVertex& inView);
    void AddClipped(Batch& batch, const DrawVertex& a, const DrawVertex& b, const DrawVertex& c);

    Frame& frame;
    DrawState state;
    Color tint;
    const Asset<Material>& material;
    float resolution = 0;
};

}  // namespace engine
