#pragma once

#include <array>
#include <span>

#include "engine/render/DrawList.h"

namespace engine {

/// A triangle that is being cut down by up to four straight lines.
class Polygon {
public:
    Polygon(const DrawVertex& a, const DrawVertex& b, const DrawVertex& c) : corners{a, b, c} {}

    /// Keeps the side of the line through `point` that `normal` points to.
    void Keep(Vec2 point, Vec2 normal);
    void Keep(const Rect& rect);
    /// What is left: a convex shape, or nothing.
    std::span<const DrawVertex> Corners() const { return {corners.data(), count < 3 ? 0 : count}; }

private:
    std::array<DrawVertex, 8> corners;
    std::size_t count = 3;
};

}  // namespace engine
