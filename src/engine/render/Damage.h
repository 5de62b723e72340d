#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Frame.h"

namespace engine {

/// Tells which parts of a frame may look different from the last one painted, so that only those are
/// painted again over it.
class Damage {
public:
    /// `batchLooks` tells, for each of the frame's batches, all that decides its pixels but its vertices: its
    /// texture as it is now, its shader and settings. Answers the parts of the view that may have changed:
    /// none when nothing did, and all of it when the last frame is not known or was of another view.
    std::vector<Rect> Compare(const Frame& frame, std::span<const std::uint64_t> batchLooks);
    /// For each part that `Compare` answered last, the last of the frame's batches that the graphic behind it
    /// draws in, in this frame or the one before; past them all when the frame was compared with nothing.
    std::span<const std::uint32_t> Tops() const { return tops; }
    /// The next frame is compared with nothing.
    void Forget() { last.Clear(); }

    /// The pixels to paint for some parts of a view, in a few rectangles from the bottom left of an image of
    /// `size`; all of it in one, once they cover most of it.
    static std::vector<PixelRect> Areas(std::span<const Rect> parts, const Rect& view, glm::ivec2 size);

private:
    /// A triangle, by its vertices' places among those of the graphic that drew it.
    using Triangle = std::array<std::uint32_t, 3>;
    /// What one graphic drew.
    struct Drawn {
        const void* graphic;
        /// Of all of it, and of all but where its vertices are and how they are coloured.
        std::uint64_t digest, layout;
        std::uint32_t firstShape, endShape;
        std::uint32_t firstVertex;
        std::uint32_t firstTriangle, endTriangle;
        /// The last batch that it draws in.
        std::uint32_t top;
    };
    struct Record {
        Rect view;
        float pixelsPerUnit = 0;
        std::vector<Drawn> drawn;
        std::vector<Rect> shapes;
        std::vector<FrameVertex> vertices;
        std::vector<Triangle> triangles;
        /// Positions in `drawn`, by graphic.
        std::vector<std::uint32_t> byGraphic;

        void Clear();
        std::span<const Rect> ShapesOf(const Drawn& drawn) const;
    };

    void Describe(const Frame& frame, std::span<const std::uint64_t> batchLooks);
    /// Finds each visible piece's triangles, in the order in which they are drawn.
    void SortTriangles(const Frame& frame);
    std::span<const Triangle> TrianglesOf(std::size_t piece) const;
    std::vector<Rect> Differences();
    void AddShapes(const Record& record, const Drawn& item, std::vector<Rect>& parts);
    /// Adds the parts around each triangle that moved or changed colour, where it was and where it is.
    void AddMoved(const Drawn& before, const Drawn& after, std::vector<Rect>& parts);
    /// The position in the last frame of what the graphic drew there.
    std::optional<std::uint32_t> LastPlace(const void* graphic) const;

    Record last, now;
    std::vector<std::uint32_t> tops;
    /// What `SortTriangles` found, kept from frame to frame for their memory.
    std::vector<std::uint32_t> trianglePieces, firstTriangleOfPiece;
    std::vector<Triangle> unsorted, sorted;
};

}  // namespace engine
