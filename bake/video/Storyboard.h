#pragma once

#include <string>
#include <vector>

#include "core/Sources.h"
#include "pictures/Drawing.h"

namespace bake {

/// A sprite, and the file that it is drawn in.
struct PictureName {
    const Source* file;
    std::string sprite;
};

/// Where the camera is. `x` and `y` run from 0 (the left or top edge in view) to 1 (the right or bottom
/// edge).
struct Framing {
    double x = 0.5, y = 0.5, zoom = 1;
};

struct Inset {
    PictureName picture;
    /// On the 1080 × 1920 screen, from the top left.
    Box box;
};

struct Shot {
    PictureName picture;
    double seconds;
    Framing from, to;
    std::vector<Inset> insets;
    /// The caption's lines.
    std::vector<std::string> caption;
};

struct Storyboard {
    /// Each shot fades into the next within its own time.
    static constexpr double fadeSeconds = 0.4;

    Storyboard(const Source& source, const Sources& sources);

    double Seconds() const;

    const Source* music;
    double musicFrom;
    std::vector<Shot> shots;
    /// Every file that the video is made from.
    std::vector<const Source*> inputs;
};

}  // namespace bake
