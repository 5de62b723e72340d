#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"

namespace engine {

/// A grid over a sprite's box, each point of which follows one bone of a chain or lies between two.
struct Skin {
    struct Point {
        /// In the figure, and as fractions of the box.
        Vec2 position, fraction;
        int bone;
        /// How far it has passed to the next bone.
        float passed;
    };

    /// `joints` are where the bones begin at rest. Layers of the same shape share one skin.
    static Asset<Skin> For(const Rect& box, const std::vector<Vec2>& joints, float blend);

    std::vector<Point> points;
    std::vector<std::uint16_t> indices;
};

}  // namespace engine
