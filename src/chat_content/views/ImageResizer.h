#pragma once

#include "engine/render/Image.h"

namespace quenby::ImageResizer {

/// Makes the image as large as fits into its parent with its picture's proportions, leaving the fraction
/// `padding` free, and answers its size. An image with no picture gets no size.
engine::Vec2 SizeToParent(engine::Image& image, float padding);

}  // namespace quenby::ImageResizer
