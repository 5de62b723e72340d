#pragma once

#include <memory>
#include <span>

#include "engine/render/Picture.h"

namespace engine {

/// Puts parts of the window's back buffer on the screen and leaves the buffer as it is, so that each frame
/// need paint there only what changed, and show only that. An X display's graphics can, with the extension
/// that copies a part of the back buffer to the front.
class PartialShow {
public:
    /// For the graphics context that is current; empty where it cannot.
    static std::unique_ptr<PartialShow> Find();

    /// The areas are in the window's pixels, from its bottom left. Answers false, and shows nothing, when the
    /// window has another size than when it was last made `Ready`: the driver learns of a new size only from
    /// a swap.
    bool Show(glm::ivec2 windowSize, std::span<const PixelRect> areas) const;
    /// After a swap, which loses what the window kept: has the driver take the window's size at once, so that
    /// any change to it since is among the window's events that are read next.
    void Ready(glm::ivec2 windowSize);

private:
    using Copy = void (*)(void* display, unsigned long drawable, int x, int y, int width, int height);

    PartialShow(void* display, unsigned long drawable, Copy copy)
        : display(display), drawable(drawable), copy(copy) {}

    void* display;
    unsigned long drawable;
    Copy copy;
    glm::ivec2 readySize{0};
};

}  // namespace engine
