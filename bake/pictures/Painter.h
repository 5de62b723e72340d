#pragma once

#include "core/Cache.h"
#include "pictures/Drawing.h"
#include "pictures/Picture.h"

namespace bake {

struct PaintedSprite {
    Picture picture;
    /// What the picture covers.
    Box box;
};

/// Draws a sprite with `scale` pixels to the unit. One that shows nothing is a single clear pixel.
PaintedSprite Paint(const Sprite& sprite, double scale, const Cache& cache);

}  // namespace bake
