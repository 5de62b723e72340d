/*
 * Builds and inverts plane transforms, and finds the upright bounds of a mapped rectangle.
 */
#include "engine/core/Math.h"

#include <cmath>

namespace engine {

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cosine = std::cos(glm::radians(degrees)), sine = std::sin(glm::radians(degrees));
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
}

Affine Affine::Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {Vec2(0), Vec2(0), Vec2(0)};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, Vec2(0)};
    // The origin must still be zero in this product. For scale 2 and origin (4, 0) it gives (2,
    // 0), so the new origin is (-2, 0).
    inverse.origin = -(inverse * origin);
    return inverse;
}

Rect Affine::Bounds(const Rect& rect) const {
    const Vec2 center = *this * rect.Center();
    // Absolute axes cover every corner: a 2 by 2 square turned by 45 degrees gets half sizes of
    // about 1.41.
    const Vec2 half = (glm::abs(xAxis) * rect.Size().x + glm::abs(yAxis) * rect.Size().y) * 0.5f;
    return {center - half, center + half};
}

}  // namespace engine
