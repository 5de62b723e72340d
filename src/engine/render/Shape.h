#pragma once

#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

/// The triangles of an image. `uv` is always what the whole of `rect` shows.
struct Shape {
    std::vector<DrawVertex> vertices;
    std::vector<std::uint16_t> indices;

    /// A nine-slice. `border` is in the units of `rect`, and `uvBorder` in fractions of `uv`.
    void MakeSliced(const Rect& rect, const Rect& uv, const Edges& border, const Edges& uvBorder);
    /// A rectangle with round corners, whose edge fades out over `feather`.
    void MakeRounded(const Rect& rect, const Rect& uv, float radius, float feather);
    /// Keeps a fraction of the turn about `center`, clockwise from the top.
    void KeepSector(Vec2 center, float amount);
};

}  // namespace engine
