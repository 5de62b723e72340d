/*
 * Keeps an image as one vector of straight-alpha pixels, row after row, converts it from and to
 * PNG, packs it as premultiplied Zstandard data, and measures, cuts and pastes it. Cut and Paste
 * check no bounds, so the areas that callers name must lie inside the pictures.
 */
#include "pictures/Picture.h"

#include <algorithm>
#include <memory>

#include <png.h>
#include <zstd.h>

namespace bake {

Picture::Picture(int width, int height)
    : width(width), height(height), pixels(static_cast<size_t>(width) * height) {}

Picture Picture::FromPng(const Bytes& png) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, png.data(), png.size()))
        throw std::runtime_error(image.message);
    // Set between the two reads, so that libpng converts greyscale, palette or 16-bit input to the
    // four bytes of a Pixel.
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
    // An upper bound to allocate by; the write puts the true length in `size`, and the rest is cut
    // off.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    Bytes png(size, '\0');
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, pixels.data(), 0, nullptr)) {
        throw std::runtime_error(image.message);
    }
    return png.substr(0, size);
}

Bytes Picture::ToPixelFile() const {
    std::vector<Pixel> premultiplied = pixels;
    for (Pixel& pixel : premultiplied) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100. Alpha
        // itself stays, and fully clear pixels turn to zeros.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    const std::unique_ptr<ZSTD_CCtx, decltype(&ZSTD_freeCCtx)> packer(ZSTD_createCCtx(), ZSTD_freeCCtx);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_compressionLevel, 7);
    // The reader needs as much memory as the window, and long matches are the quickest to unpack.
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_windowLog, 17);
    ZSTD_CCtx_setParameter(packer.get(), ZSTD_c_minMatch, 7);
    const size_t length = premultiplied.size() * sizeof(Pixel);
    Bytes file(ZSTD_compressBound(length), '\0');
    const size_t size = ZSTD_compress2(packer.get(), file.data(), file.size(), premultiplied.data(), length);
    if (ZSTD_isError(size)) throw std::runtime_error(ZSTD_getErrorName(size));
    return file.substr(0, size);
}

Rect Picture::VisibleBounds() const {
    // The bounds start inside out, so a picture with no visible pixel leaves `right` at 0 and
    // yields an empty Rect. Right and bottom are exclusive: a lone pixel at (3, 5) gives {3, 5, 1,
    // 1}.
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
            // Clamping repeats the border: with an extrusion of 2, columns -2 and -1 both read
            // column 0. Pixels are overwritten, not blended.
            Edit(x + column, y + row) =
                other.At(std::clamp(column, 0, other.width - 1), std::clamp(row, 0, other.height - 1));
        }
    }
}

}  // namespace bake
