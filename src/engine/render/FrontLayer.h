#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/render/Frame.h"
#include "engine/render/GpuImage.h"

namespace engine {

/// What lies in front of a backdrop that moves (a train's carriage that jolts under a figure and the text
/// box), kept in an image of its own while it stays as it was. A frame is then the backdrop painted and that
/// image laid over it in one pass, where it would otherwise be everything painted again.
class FrontLayer {
public:
    struct Plan {
        /// The first of the frame's visible batches that lie in the layer.
        std::size_t first = 0;
        /// Where the layer is painted again; none when it holds the frame's front as it is.
        std::vector<PixelRect> areas;
    };

    /// For a frame that is painted whole, from the parts that changed and their tops (see `Damage`): the
    /// layer to paint and lay over the rest, when some batches from one on changed too little for it to be
    /// worth painting them again over the whole frame.
    std::optional<Plan> PlanFor(const Frame& frame, std::span<const Rect> parts,
                                std::span<const std::uint32_t> tops, glm::ivec2 size);
    /// Its pixels no longer hold the front of the frame painted last. They are kept for the next time, unless
    /// it has not been used for many frames: made again at each jolt, they left the heap in pieces. May leave
    /// the layer's framebuffer bound.
    void Forget();

    GpuImage& Image() { return image; }
    unsigned Framebuffer() const { return framebuffer; }

private:
    /// Makes an image of that size to paint in, unless it has one.
    void Make(glm::ivec2 size);

    GpuImage image;
    unsigned framebuffer = 0;
    /// What it holds: the frame's batches from `first` on, of `heldBatches` in all.
    std::size_t first = 0, heldBatches = 0;
    int framesWithout = 0;
    bool isCurrent = false;
};

}  // namespace engine
