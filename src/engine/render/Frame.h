#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {

/// A vertex as the device takes it: in the view, with a premultiplied colour.
struct FrameVertex {
    Vec2 position, uv;
    std::array<std::uint8_t, 4> color;
};

/// Triangles that one call draws.
struct Batch {
    Asset<Texture> texture;
    /// Empty for the default shader.
    Asset<Material> material;
    std::vector<std::uint32_t> indices;
    /// Around each of its shapes, and around them all.
    std::vector<Rect> shapes;
    Rect bounds;
    /// The least and the most pixels that one of the texture's own covers.
    float leastScale = 0, mostScale = 0;
    /// No vertex is translucent.
    bool isSolid = true;
    /// Some vertex is other than solid white.
    bool isTinted = false;
    /// One of its solid quads covers the whole view.
    bool fillsView = false;

    bool IsOpaque() const { return isSolid && (!texture || texture->Gpu().IsOpaque()); }
};

/// Everything that one picture of the world is made of, ready to be painted.
class Frame {
public:
    /// Empties it for a picture of `view`, but keeps its memory.
    void Begin(const Rect& newView, float newPixelsPerUnit);
    /// Lets go of the textures and materials.
    void Clear();

    /// The batch for a shape that comes next. That is an earlier one when nothing added since lies under it.
    Batch& BatchFor(const Asset<Texture>& texture, const Asset<Material>& material, const Rect& bounds);
    std::span<const Batch> Batches() const { return {batches.data(), batchCount}; }
    /// Without those behind an opaque picture that fills the view.
    std::span<const Batch> VisibleBatches() const;
    std::vector<FrameVertex>& Vertices() { return vertices; }
    const std::vector<FrameVertex>& Vertices() const { return vertices; }

    const Rect& View() const { return view; }
    float PixelsPerUnit() const { return pixelsPerViewUnit; }
    std::uint64_t Number() const { return number; }
    /// A number that no frame has had or will have.
    static std::uint64_t NewNumber();

private:
    std::vector<FrameVertex> vertices;
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    Rect view;
    float pixelsPerViewUnit = 1;
    std::uint64_t number = 0;
};

}  // namespace engine
