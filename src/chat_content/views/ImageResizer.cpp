/*
 * Fits an image into its parent by scaling the picture's own size with a single factor.
 */
#include "chat_content/views/ImageResizer.h"

#include <algorithm>
#include <cmath>

namespace quenby::ImageResizer {

engine::Vec2 SizeToParent(engine::Image& image, float padding) {
    engine::Object& object = image.Owner();
    if (!image.GetSprite()) {
        object.SetSize({0, 0});
    } else if (object.Parent()) {
        engine::Vec2 room = object.Parent()->Size() * (1 - padding);
        // At 90, -90 or 270 degrees the picture's width lies along the parent's height.
        if (std::abs(std::lround(object.WorldRotation())) % 180 == 90) std::swap(room.x, room.y);
        const engine::Vec2 picture = image.GetSprite()->Size();
        // A 600 by 200 picture in a room of 300 by 200 has the ratios 0.5 and 1; the smaller gives
        // 300 by 100.
        object.SetSize(picture * std::min(room.x / picture.x, room.y / picture.y));
    }
    return object.Size();
}

}  // namespace quenby::ImageResizer
