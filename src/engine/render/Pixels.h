#pragma once

#include <span>

#include "engine/render/Picture.h"

/// Work on pictures whose colours are multiplied by their alpha, as filtering and blending need them.
namespace engine::Pixels {

bool IsOpaque(std::span<const std::uint8_t> pixels);
void Premultiply(Picture& picture);
void Unpremultiply(Picture& picture);
Picture Resample(const Picture& source, int width, int height);

}  // namespace engine::Pixels
