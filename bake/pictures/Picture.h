#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "core/Files.h"

namespace bake {

/// A rectangle of pixels, from the top left.
struct Rect {
    int x = 0, y = 0, width = 0, height = 0;

    bool Empty() const { return width <= 0 || height <= 0; }
    int Right() const { return x + width; }
    int Bottom() const { return y + height; }
};

/// Red, green, blue and straight alpha.
using Pixel = std::array<uint8_t, 4>;

class Picture {
public:
    Picture() = default;
    /// All transparent.
    Picture(int width, int height);

    static Picture FromPng(const Bytes& png);
    /// Unfiltered and lightly compressed: the game decodes it about twice as fast as the smallest form.
    Bytes ToPng() const;
    /// Premultiplied rows in one Zstandard frame, which the game reads several times faster again.
    Bytes ToPixelFile() const;

    int Width() const { return width; }
    int Height() const { return height; }
    const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }

    Rect VisibleBounds() const;
    Picture Cut(const Rect& area) const;
    /// Copies `other` with its top left at (x, y), repeating its edge pixels `extrusion` times outwards.
    void Paste(const Picture& other, int x, int y, int extrusion = 0);

private:
    Pixel& Edit(int x, int y) { return pixels[static_cast<size_t>(y) * width + x]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
};

}  // namespace bake
