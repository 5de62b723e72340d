#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/Sources.h"

namespace bake {

/// A rectangle in the units of an SVG file.
struct Box {
    double x = 0, y = 0, width = 0, height = 0;
};

struct Sprite {
    std::string name;
    /// The attributes of the file's root, and the markup that draws this sprite and nothing else.
    std::string rootAttributes;
    std::string markup;
    Box viewBox;
    /// None when the sprite is cut to its visible pixels.
    std::optional<Box> box;
    std::array<double, 4> border{};
};

/// An SVG file, taken apart into its sprites.
struct Drawing {
    explicit Drawing(const Source& source);

    double scale = 1;
    bool single = false;
    std::vector<Sprite> sprites;
};

}  // namespace bake
