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
    /// Some vertex adds its colour to what lies under it, and hides nothing.
    bool addsLight = false;
    /// Some vertex that hides what lies under it comes after one that adds light.
    bool mayCoverLight = false;

    bool IsOpaque() const { return isSolid && (!texture || texture->Gpu().IsOpaque()); }
};

/// What one graphic added to a frame: a run of vertices, the batches that hold them, and where they fall.
struct Piece {
    const void* graphic = nullptr;
    std::uint32_t firstVertex = 0, endVertex = 0;
    /// Into `Frame::PieceBatches` and `Frame::PieceShapes`.
    std::uint32_t firstBatch = 0, endBatch = 0, firstShape = 0, endShape = 0;
    Rect bounds;
    /// Of how its vertices are joined into triangles.
    std::uint64_t joins = 0;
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

    /// What is added between these two belongs to the graphic.
    void BeginPiece(const void* graphic);
    void EndPiece();
    /// Tells how the vertices that come next are joined.
    void NoteJoins(std::span<const std::uint16_t> indices);
    std::span<const Piece> Pieces() const { return pieces; }
    std::span<const std::uint32_t> PieceBatches(const Piece& piece) const;
    /// The rectangles that its shapes fall in; when it has many, only one around them all.
    std::span<const Rect> PieceShapes(const Piece& piece) const;

    const Rect& View() const { return view; }
    float PixelsPerUnit() const { return pixelsPerViewUnit; }
    std::uint64_t Number() const { return number; }
    /// A number that no frame has had or will have.
    static std::uint64_t NewNumber();

private:
    void AddToPiece(std::size_t batch, const Rect& shape);

    std::vector<FrameVertex> vertices;
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    std::vector<Piece> pieces;
    std::vector<std::uint32_t> pieceBatches;
    std::vector<Rect> pieceShapes;
    bool isInPiece = false, isPieceMerged = false;
    Rect view;
    float pixelsPerViewUnit = 1;
    std::uint64_t number = 0;
};

}  // namespace engine
