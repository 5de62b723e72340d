/*
 * Cuts a convex polygon in place by walking its edges and comparing each corner's signed distance
 * from a line. A rectangle is four such cuts, one for each side.
 */
#include "engine/render/Polygon.h"

namespace engine {
namespace {

DrawVertex Between(const DrawVertex& a, const DrawVertex& b, float t) {
    const auto mix = [t](auto from, auto to) { return from + (to - from) * t; };
    return {mix(a.position, b.position),
            mix(a.uv, b.uv),
            {mix(a.color.r, b.color.r), mix(a.color.g, b.color.g), mix(a.color.b, b.color.b),
             mix(a.color.a, b.color.a)}};
}

}  // namespace

void Polygon::Keep(Vec2 point, Vec2 normal) {
    const Polygon whole = *this;
    count = 0;
    const auto add = [this](const DrawVertex& corner) {
        // A cut adds at most one corner to a convex shape, so a triangle has at most seven after
        // four cuts, within the eight places.
        if (count < corners.size()) corners[count++] = corner;
    };
    for (std::size_t i = 0; i < whole.count; ++i) {
        const DrawVertex &from = whole.corners[i], &to = whole.corners[(i + 1) % whole.count];
        const float here = glm::dot(from.position - point, normal),
                    next = glm::dot(to.position - point, normal);
        if (here >= 0) add(from);
        // Distances of 3 and -1 put the new corner at 3 / 4 of the edge. A corner right on the
        // line makes the product 0, so it is not added twice.
        if (here * next < 0) add(Between(from, to, here / (here - next)));
    }
}

void Polygon::Keep(const Rect& rect) {
    Keep(rect.min, {1, 0});
    Keep(rect.min, {0, 1});
    Keep(rect.max, {-1, 0});
    Keep(rect.max, {0, -1});
}

}  // namespace engine
