/*
 * Collects the batches of a picture and, beside them, a record of what each graphic added.
 * `BatchFor` joins a shape to an earlier batch where the drawing order allows it, and notes it in
 * the open piece. Pieces point into shared lists by ranges, so only the last piece can grow, and
 * one must end before the next begins.
 */
#include "engine/render/Frame.h"

#include <algorithm>
#include <limits>

#include "engine/render/Digest.h"

namespace engine {
namespace {

// Bounds the search for each shape; a matching batch further back is not found, and a new one is
// opened.
constexpr std::size_t batchesLookedBack = 24;
/// Past this many shapes, a graphic's rectangles are merged into one.
constexpr std::uint32_t mostShapesInPiece = 64;

bool Overlap(const Rect& a, const Rect& b) {
    // Strict, so rectangles that only share an edge do not overlap and can still be batched out of
    // order.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Union(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

bool LiesUnder(const Batch& batch, const Rect& bounds) {
    // The box around the whole batch is a cheap first test; a shape that falls in a gap between
    // the batch's shapes is not held back.
    return Overlap(batch.bounds, bounds) &&
           std::ranges::any_of(batch.shapes, [&](const Rect& shape) { return Overlap(shape, bounds); });
}

}  // namespace

std::uint64_t Frame::NewNumber() {
    // Counting starts at 1, so the 0 of a frame that has not begun is never given out.
    static std::uint64_t last = 0;
    return ++last;
}

void Frame::Begin(const Rect& newView, float newPixelsPerUnit) {
    Clear();
    view = newView;
    pixelsPerViewUnit = newPixelsPerUnit;
    number = NewNumber();
}

void Frame::Clear() {
    // The batches stay in the list, so that their index and shape vectors can be used again.
    for (Batch& batch : batches) {
        batch.texture = nullptr;
        batch.material = nullptr;
    }
    batchCount = 0;
    vertices.clear();
    pieces.clear();
    pieceBatches.clear();
    pieceShapes.clear();
    isInPiece = false;
}

void Frame::BeginPiece(const void* graphic) {
    const auto at = [](const auto& list) { return static_cast<std::uint32_t>(list.size()); };
    pieces.push_back({graphic, at(vertices), at(vertices), at(pieceBatches), at(pieceBatches),
                      at(pieceShapes), at(pieceShapes)});
    isInPiece = true;
    isPieceMerged = false;
}

void Frame::EndPiece() {
    isInPiece = false;
    Piece& piece = pieces.back();
    piece.endVertex = static_cast<std::uint32_t>(vertices.size());
    // A graphic that had no visible shape leaves no piece.
    if (piece.endShape == piece.firstShape) pieces.pop_back();
}

void Frame::NoteJoins(std::span<const std::uint16_t> indices) {
    if (!isInPiece) return;
    Digest digest;
    // Starting from the earlier value makes every call of the piece count, and their order too.
    digest.Add(pieces.back().joins);
    digest.AddBytes(indices);
    pieces.back().joins = digest.Value();
}

std::span<const std::uint32_t> Frame::PieceBatches(const Piece& piece) const {
    return std::span(pieceBatches).subspan(piece.firstBatch, piece.endBatch - piece.firstBatch);
}

std::span<const Rect> Frame::PieceShapes(const Piece& piece) const {
    return std::span(pieceShapes).subspan(piece.firstShape, piece.endShape - piece.firstShape);
}

void Frame::AddToPiece(std::size_t batch, const Rect& shape) {
    if (!isInPiece) return;
    Piece& piece = pieces.back();
    const auto index = static_cast<std::uint32_t>(batch);
    if (std::ranges::find(PieceBatches(piece), index) == PieceBatches(piece).end()) {
        pieceBatches.push_back(index);
        ++piece.endBatch;
    }
    piece.bounds = piece.endShape == piece.firstShape ? shape : Union(piece.bounds, shape);
    if (isPieceMerged) {
        pieceShapes.back() = piece.bounds;
    } else if (piece.endShape - piece.firstShape == mostShapesInPiece) {
        isPieceMerged = true;
        pieceShapes.resize(piece.firstShape + 1);
        pieceShapes.back() = piece.bounds;
        piece.endShape = piece.firstShape + 1;
    } else {
        pieceShapes.push_back(shape);
        ++piece.endShape;
    }
}

std::span<const Batch> Frame::VisibleBatches() const {
    // Searched from the top down, so the uppermost batch that hides the whole view is found first.
    for (std::size_t i = batchCount; i-- > 0;) {
        if (batches[i].fillsView && batches[i].IsOpaque()) return Batches().subspan(i);
    }
    return Batches();
}

// The reference holds only until the next call, which may grow the list and move the batches.
Batch& Frame::BatchFor(const Asset<Texture>& texture, const Asset<Material>& material, const Rect& bounds) {
    for (std::size_t back = 1; back <= std::min(batchCount, batchesLookedBack); ++back) {
        Batch& batch = batches[batchCount - back];
        if (batch.texture == texture && batch.material == material) {
            batch.bounds = Union(batch.bounds, bounds);
            batch.shapes.push_back(bounds);
            AddToPiece(batchCount - back, bounds);
            return batch;
        }
        // Joining a batch from before this one would draw the new shape beneath it, though it must
        // lie on top.
        if (LiesUnder(batch, bounds)) break;
    }
    if (batchCount == batches.size()) batches.emplace_back();
    Batch& batch = batches[batchCount++];
    batch.indices.clear();
    batch.shapes.assign(1, bounds);
    // Resets all but the memory of the two vectors. `leastScale` starts at the largest float and
    // `mostScale` at 0, so the first scale told sets both.
    batch = {texture,
             material,
             std::move(batch.indices),
             std::move(batch.shapes),
             bounds,
             std::numeric_limits<float>::max()};
    AddToPiece(batchCount - 1, bounds);
    return batch;
}

}  // namespace engine
