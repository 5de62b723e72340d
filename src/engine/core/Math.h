#pragma once

#include <glm/glm.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

/// The size on which the interface is laid out, in interface pixels.
inline constexpr Vec2 interfaceSize{1080, 1920};
/// Interface pixels to a world unit.
inline constexpr float pixelsPerUnit = 100;

/// An upright rectangle; y points up.
struct Rect {
    Vec2 min{0}, max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    Rect Intersection(const Rect& other) const {
        return {glm::max(min, other.min), glm::min(max, other.max)};
    }
    bool operator==(const Rect&) const = default;
};

/// The screen, in world units.
inline const Rect screenRect{-interfaceSize / (2 * pixelsPerUnit), interfaceSize / (2 * pixelsPerUnit)};

/// Distances from the four sides of a rectangle.
struct Edges {
    float left = 0, top = 0, right = 0, bottom = 0;

    Vec2 Sum() const { return {left + right, top + bottom}; }
    bool operator==(const Edges&) const = default;
};

/// A move, turn and scaling of the plane.
struct Affine {
    Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0};

    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 operator*(Vec2 point) const { return xAxis * point.x + yAxis * point.y + origin; }
    Affine operator*(const Affine& inner) const {
        return {xAxis * inner.xAxis.x + yAxis * inner.xAxis.y, xAxis * inner.yAxis.x + yAxis * inner.yAxis.y,
                *this * inner.origin};
    }
    float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }
    /// A flattened plane has no inverse: every point then maps to the origin.
    Affine Inverse() const;
    /// The smallest upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    bool operator==(const Affine&) const = default;
};

}  // namespace engine
