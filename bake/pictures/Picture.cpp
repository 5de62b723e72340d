#include "pictures/Picture.h"

#include <algorithm>

#include <png.h>

namespace bake {

Picture::Picture(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

Picture Picture::FromPng(const Bytes& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        throw std::runtime_error(image.message);
    image.format = PNG_FORMAT_RGBA;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return picture;
}

Bytes Picture::ToPng() const {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = width;
    image.height = height;
    image.format = PNG_FORMAT_RGBA;
    image.flags = PNG_IMAGE_FLAG_FAST;
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return png.substr(0, size);
}

Rect Picture::VisibleBounds() const {
    int left = width, top = height, right = 0, bottom = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            if (At(x, y)[3] == 0) continue;
            left = std::min(left, x);
            top = std::min(top, y);
            right = std::max(right, x + 1);
            bottom = y + 1;
        }
    }
    return right > left ? Rect{left, top, right - left, bottom - top} : Rect{};
}

Picture Picture::Cut(const Rect& area) const {
    Picture piece(area.width, area.height);
    for (int y = 0; y < area.height; ++y) std::copy_n(&At(area.x, area.y + y), area.width, &piece.Edit(0, y));
    return piece;
}

void Picture::Paste(const Picture& other, int x, int y, int extrusion) {
    for (int row = -extrusion; row < other.height + extrusion; ++row) {
        for (int column = -extrusion; column < other.width + extrusion; ++column) {
            Edit(x + column, y + row) =
                other.At(std::clamp(column, 0, other.width - 1), std::clamp(row, 0, other.height - 1));
        }
    }
}

}  // namespace bake
