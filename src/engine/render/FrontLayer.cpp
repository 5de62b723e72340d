#include "engine/render/FrontLayer.h"

#include <GLES3/gl3.h>

#include "engine/render/Damage.h"

namespace engine {
namespace {

/// A part larger than this share of the view is taken for the backdrop.
constexpr float backdropShare = 0.5f;
/// The layer's image is let go after this many frames painted without it.
constexpr int framesKept = 600;

float AreaIn(const Rect& part, const Rect& view) {
    const Rect seen = part.Intersection(view);
    return seen.IsEmpty() ? 0 : seen.Size().x * seen.Size().y;
}

/// The first batch that lies wholly in front of every part that changed over most of the view, when what is
/// from there on covers the view once over: laying the layer over the backdrop costs about what painting
/// the view once does.
std::optional<std::size_t> FrontOf(const Frame& frame, std::span<const Rect> parts,
                                   std::span<const std::uint32_t> tops) {
    const Rect& view = frame.View();
    const float viewArea = AreaIn(view, view);
    const std::span<const Batch> batches = frame.Batches();
    const std::size_t firstSeen = batches.size() - frame.VisibleBatches().size();
    std::size_t front = firstSeen;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (AreaIn(parts[i], view) > backdropShare * viewArea)
            front = std::max<std::size_t>(front, tops[i] + 1);
    }
    float inFront = 0;
    for (std::size_t i = front; i < batches.size(); ++i) inFront += AreaIn(batches[i].bounds, view);
    if (front == firstSeen || inFront < viewArea) return std::nullopt;
    return front;
}

}  // namespace

std::optional<FrontLayer::Plan> FrontLayer::PlanFor(const Frame& frame, std::span<const Rect> parts,
                                                    std::span<const std::uint32_t> tops, glm::ivec2 size) {
    const std::optional<std::size_t> front = FrontOf(frame, parts, tops);
    if (!front) return std::nullopt;
    const std::size_t batchCount = frame.Batches().size();
    const bool isKept = isCurrent && first == *front && heldBatches == batchCount;
    Plan plan{*front - (batchCount - frame.VisibleBatches().size()), {{0, 0, size.x, size.y}}};
    if (isKept) {
        std::vector<Rect> changed;
        for (std::size_t i = 0; i < parts.size(); ++i) {
            if (tops[i] >= *front) changed.push_back(parts[i]);
        }
        plan.areas = Damage::Areas(changed, frame.View(), size);
    } else {
        Make(size);
    }
    first = *front;
    heldBatches = batchCount;
    isCurrent = true;
    framesWithout = 0;
    return plan;
}

void FrontLayer::Forget() {
    isCurrent = false;
    if (++framesWithout != framesKept || !image.Exists()) return;
    // A framebuffer that is not bound would keep the texture's pixels.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    image.Release();
}

void FrontLayer::Make(glm::ivec2 size) {
    if (image.PixelCount() == size.x * size.y && image.Width() == size.x) return;
    image.Create(size.x, size.y, GpuImage::Format::Rgba);
    // Laid over the frame pixel for pixel.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    if (framebuffer == 0) glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.Id(), 0);
}

}  // namespace engine
