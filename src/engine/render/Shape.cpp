/*
 * Builds triangle lists for a picture stretched in nine parts, for a rounded rectangle with a soft
 * edge, and for a sector of the shape at hand. The Make methods replace what the shape held;
 * KeepSector cuts what is there, so it comes after them.
 */
#include "engine/render/Shape.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/render/Polygon.h"

namespace engine {
namespace {

constexpr float pi = std::numbers::pi_v<float>;

// Indices are 16 bits wide, so a shape can have at most 65536 vertices.
void AddTriangle(Shape& shape, std::size_t a, std::size_t b, std::size_t c) {
    for (const std::size_t index : {a, b, c}) shape.indices.push_back(static_cast<std::uint16_t>(index));
}

// A fan from the first corner fills the outline only because it is convex. No corners add nothing.
void AddFan(Shape& shape, std::span<const DrawVertex> corners) {
    const std::size_t first = shape.vertices.size();
    shape.vertices.insert(shape.vertices.end(), corners.begin(), corners.end());
    for (std::size_t i = 2; i < corners.size(); ++i) AddTriangle(shape, first, first + i - 1, first + i);
}

/// Square to the ray at an angle clockwise from the top, on its clockwise side.
Vec2 ClockwiseOf(float angle) {
    // At angle 0 the ray points up and the result is {1, 0}, to the right.
    return {std::cos(angle), -std::sin(angle)};
}

}  // namespace

void Shape::MakeSliced(const Rect& rect, const Rect& uv, const Edges& border, const Edges& uvBorder) {
    const float xs[] = {rect.min.x, rect.min.x + border.left, rect.max.x - border.right, rect.max.x};
    const float ys[] = {rect.min.y, rect.min.y + border.bottom, rect.max.y - border.top, rect.max.y};
    const float us[] = {0, uvBorder.left, 1 - uvBorder.right, 1};
    const float vs[] = {0, uvBorder.bottom, 1 - uvBorder.top, 1};
    vertices.clear();
    indices.clear();
    for (std::size_t i = 0; i < 16; ++i) {
        const std::size_t x = i % 4, y = i / 4;
        vertices.push_back({{xs[x], ys[y]}, uv.min + uv.Size() * Vec2(us[x], vs[y]), {}});
        // Each vertex closes the cell to its lower left: vertex 5 gives the triangles 0, 1, 5 and
        // 0, 5, 4. The first row and column have no such cell, and cells without width or height
        // are skipped.
        if (x == 0 || y == 0 || xs[x] <= xs[x - 1] || ys[y] <= ys[y - 1]) continue;
        AddTriangle(*this, i - 5, i - 4, i);
        AddTriangle(*this, i - 5, i, i - 1);
    }
}

void Shape::MakeRounded(const Rect& rect, const Rect& uv, float radius, float feather) {
    // Half the shorter side is the limit, beyond which the corners would overlap.
    radius = std::min({radius, rect.Size().x / 2, rect.Size().y / 2});
    // A radius of 16 with a feather of 1 gives 4 * 1.5 = 6 steps to each corner. The feather
    // divides, so it must be above zero.
    const int steps = std::clamp(static_cast<int>(std::sqrt(radius / feather) * 1.5f), 1, 24);
    const auto add = [&](Vec2 point, float alpha) {
        // The clear points lie outside the rectangle; the clamp keeps their coordinates within the
        // picture's part.
        const Vec2 fraction = glm::clamp((point - rect.min) / rect.Size(), 0.0f, 1.0f);
        vertices.push_back({point, uv.min + uv.Size() * fraction, Color{}.WithAlpha(alpha)});
    };
    vertices.clear();
    indices.clear();
    // The outline is a ring of pairs: a solid point just inside the edge, and a clear one just outside.
    const Vec2 low = rect.min + radius, high = rect.max - radius;
    float start = 0;
    // The centers go counter-clockwise from the upper right, in step with `start`; another order
    // would turn the arcs the wrong way.
    for (const Vec2 center : {high, Vec2(low.x, high.y), low, Vec2(high.x, low.y)}) {
        for (int step = 0; step <= steps; ++step) {
            const float angle = start + pi / 2 * static_cast<float>(step) / static_cast<float>(steps);
            const Vec2 outwards(std::cos(angle), std::sin(angle));
            add(center + outwards * std::max(radius - feather / 2, 0.0f), 1);
            add(center + outwards * (radius + feather / 2), 0);
        }
        start += pi / 2;
    }
    const std::size_t ring = vertices.size();
    // The center comes after the ring, so in the ring even indices stay solid and odd ones clear.
    add(rect.Center(), 1);
    for (std::size_t i = 0; i < ring; i += 2) {
        // The last pair joins up with the first. The straight sides need no points of their own,
        // since the end of one arc connects to the start of the next.
        const std::size_t next = (i + 2) % ring;
        AddTriangle(*this, ring, i, next);
        AddTriangle(*this, i, i + 1, next + 1);
        AddTriangle(*this, i, next + 1, next);
    }
}

void Shape::KeepSector(Vec2 center, float amount) {
    // The shape is emptied first, and the pieces that are left are added to it with vertices of
    // their own.
    const Shape whole = std::exchange(*this, {});
    const float end = 2 * pi * amount;
    // Up to half a turn lies between two straight cuts.
    for (float from = 0; from < end; from += pi) {
        for (std::size_t i = 0; i < whole.indices.size(); i += 3) {
            const auto corner = [&](std::size_t n) { return whole.vertices[whole.indices[i + n]]; };
            Polygon polygon(corner(0), corner(1), corner(2));
            // The first cut keeps what is clockwise of the starting ray, the second what is
            // counter-clockwise of the ending one. An amount of 0.75 takes two rounds, from 0 to
            // pi and from pi to 1.5 pi; an amount of 0 takes none and leaves the shape empty.
            polygon.Keep(center, ClockwiseOf(from));
            polygon.Keep(center, -ClockwiseOf(std::min(from + pi, end)));
            AddFan(*this, polygon.Corners());
        }
    }
}

}  // namespace engine
