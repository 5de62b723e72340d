#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

/// A rectangle of pixels, from the top left.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;

    bool operator==(const PixelRect&) const = default;
};

/// Pixels in memory: four bytes each (red, green, blue, straight alpha), in rows from the top.
class Picture {
public:
    Picture() = default;
    Picture(int width, int height, Color fill = {0, 0, 0, 0});

    /// Reads a PNG or JPEG file's bytes. Anything else is a `Fault` that begins with `name`.
    static Picture Decode(std::string_view bytes, std::string_view name);
    std::string EncodePng() const;

    int Width() const { return width; }
    int Height() const { return height; }
    bool IsEmpty() const { return bytes.empty(); }
    std::uint8_t* Data() { return bytes.data(); }
    const std::uint8_t* Data() const { return bytes.data(); }
    Color At(int x, int y) const;
    void Set(int x, int y, Color color);

    /// The part of `area` that lies in the picture.
    Picture Cropped(PixelRect area) const;
    /// Turned counter-clockwise; a negative count turns it clockwise.
    Picture Turned(int quarterTurns) const;
    /// Bilinear, and averaging when it shrinks.
    Picture Resized(int newWidth, int newHeight) const;

private:
    std::size_t Offset(int x, int y) const;

    int width = 0, height = 0;
    std::vector<std::uint8_t> bytes;
};

}  // namespace engine
