#pragma once

#include "engine/render/Picture.h"

/// Work on pictures whose colours are multiplied by their alpha, as filtering and blending need them.
namespace engine::Pixels {

/// Answers whether every pixel is opaque.
bool Premultiply(Picture& picture);
void Unpremultiply(Picture& picture);
Picture Resample(const Picture& source, int width, int height);

}  // namespace engine::Pixels
