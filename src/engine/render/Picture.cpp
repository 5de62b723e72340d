/*
 * Holds an image as packed rows of four bytes a pixel, in the order red, green, blue, alpha, and
 * converts it from PNG or JPEG and back to PNG. `Decode` picks a reader by the first bytes and
 * turns the empty picture of a failed read into a `Fault`. Single pixels are reached through
 * `Offset`, which checks the bounds; cropping, turning and resizing leave the source alone and
 * answer a new picture.
 */
#include "engine/render/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include <SDL_image.h>
#include <fmt/format.h>
#include <png.h>

#include "engine/core/Fault.h"
#include "engine/render/Pixels.h"

namespace engine {
namespace {

using Surface =
    std::unique_ptr<SDL_Surface, decltype([](SDL_Surface* surface) { SDL_FreeSurface(surface); })>;

constexpr std::size_t mostPixels = 8192 * 8192;

/// These two give an empty picture for what they cannot read.
Picture ReadPng(std::string_view bytes) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    // Frees what libpng holds on every way out, early returns included.
    const std::unique_ptr<png_image, decltype(&png_image_free)> closer(&image, png_image_free);
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return {};
    // Tested before the pixels are allocated, on the size that the header claims. The product is
    // widened first: 65536 by 65536 would wrap to 0 in 32 bits.
    if (std::size_t{image.width} * image.height > mostPixels) return {};
    image.format = PNG_FORMAT_RGBA;
    // Has 16-bit channels without colour information read as sRGB instead of linear.
    image.flags |= PNG_IMAGE_FLAG_16BIT_sRGB;
    Picture picture(static_cast<int>(image.width), static_cast<int>(image.height));
    if (!png_image_finish_read(&image, nullptr, picture.Data(), 0, nullptr)) return {};
    return picture;
}

Picture ReadJpeg(std::string_view bytes) {
    // Starting the decoder is the one step that two threads may not take at once.
    [[maybe_unused]] static const int started = IMG_Init(IMG_INIT_JPG);
    // The 1 has SDL close the stream, even when loading fails.
    const Surface surface(
        IMG_LoadTyped_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1, "JPG"));
    if (!surface) return {};
    Picture picture(surface->w, surface->h);
    // The surface's own pitch is passed because its rows may be padded, while the picture's are
    // not.
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, picture.Data(), 4 * surface->w);
    return picture;
}

// SDL expects the number of items written, not bytes; fewer than `count` would mean failure.
std::size_t AppendToString(SDL_RWops* stream, const void* data, std::size_t size, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
}

std::uint8_t ToByte(float channel) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

Picture::Picture(int width, int height, Color fill) : width(width), height(height) {
    // Must precede the resize, where a negative side would become a huge unsigned size.
    if (width < 0 || height < 0) throw Fault(fmt::format("A picture cannot be {} by {}", width, height));
    bytes.resize(std::size_t{4} * width * height);
    // The resize has already zeroed the bytes, which is transparent black. An empty picture has no
    // first pixel to set.
    if (bytes.empty() || fill == Color{0, 0, 0, 0}) return;
    Set(0, 0, fill);
    for (std::size_t i = 4; i < bytes.size(); i += 4) std::memcpy(&bytes[i], bytes.data(), 4);
}

Picture Picture::Decode(std::string_view bytes, std::string_view name) {
    Picture picture = bytes.starts_with("\xff\xd8") ? ReadJpeg(bytes) : ReadPng(bytes);
    if (picture.IsEmpty()) throw Fault(fmt::format("{}: not a readable picture", name));
    return picture;
}

std::string Picture::EncodePng() const {
    // Wraps the picture's bytes without copying them; SDL does not free pixels that it was given
    // this way.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Data()), width, height,
                                                             32, 4 * width, SDL_PIXELFORMAT_RGBA32));
    std::string png;
    SDL_RWops stream{};
    stream.write = AppendToString;
    stream.hidden.unknown.data1 = &png;
    // The 0 keeps SDL from closing the stream, which lives on the stack.
    if (IsEmpty() || !surface || IMG_SavePNG_RW(surface.get(), &stream, 0) != 0) {
        throw Fault(fmt::format("A picture of {} by {} cannot be encoded", width, height));
    }
    return png;
}

std::size_t Picture::Offset(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) {
        throw Fault(fmt::format("({}, {}) is outside a picture of {} by {}", x, y, width, height));
    }
    // In a picture 10 wide, (3, 2) is pixel 23 and starts at byte 92.
    return (static_cast<std::size_t>(y) * width + x) * 4;
}

Color Picture::At(int x, int y) const {
    const std::uint8_t* pixel = &bytes[Offset(x, y)];
    return {pixel[0] / 255.0f, pixel[1] / 255.0f, pixel[2] / 255.0f, pixel[3] / 255.0f};
}

void Picture::Set(int x, int y, Color color) {
    const std::uint8_t pixel[] = {ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)};
    std::memcpy(&bytes[Offset(x, y)], pixel, 4);
}

Picture Picture::Cropped(PixelRect area) const {
    // Clips to the picture, so the part can be smaller than asked: x of -2 and width 5 leave
    // columns 0 to 2. No overlap gives an empty picture.
    const int left = std::max(area.x, 0), right = std::min(area.x + area.width, width);
    const int top = std::max(area.y, 0), bottom = std::min(area.y + area.height, height);
    if (right <= left || bottom <= top) return {};
    Picture part(right - left, bottom - top);
    for (int y = top; y < bottom; ++y) {
        std::memcpy(&part.bytes[part.Offset(0, y - top)], &bytes[Offset(left, y)],
                    std::size_t{4} * part.width);
    }
    return part;
}

Picture Picture::Turned(int quarterTurns) const {
    // Keeps 0 to 3 for negative counts too: -1 becomes 3 and 5 becomes 1.
    const int turns = quarterTurns & 3;
    if (turns == 0) return *this;
    Picture turned(height, width);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // One turn is counterclockwise: the top right pixel lands top left. Further turns
            // repeat it on the result.
            std::memcpy(&turned.bytes[turned.Offset(y, width - 1 - x)], &bytes[Offset(x, y)], 4);
        }
    }
    return turns == 1 ? turned : turned.Turned(turns - 1);
}

Picture Picture::Resized(int newWidth, int newHeight) const {
    Picture source = *this;
    // Colours are weighted by alpha while they are mixed, so that transparent pixels do not tint
    // their neighbours: opaque red averaged with transparent black stays pure red at half alpha,
    // not dark red.
    Pixels::Premultiply(source);
    Picture resized = Pixels::Resample(source, newWidth, newHeight);
    Pixels::Unpremultiply(resized);
    return resized;
}

}  // namespace engine
