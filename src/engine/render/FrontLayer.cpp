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

/// The front of a frame: its batches from `first` on.
struct Front {
    std::size_t first = 0;
    /// How much of the view their shapes cover, counted once for each.
    float area = 0;
};

bool Overlap(const Rect& a, const Rect& b) {
    return !a.Intersection(b).IsEmpty();
}

/// Light that is added and then dimmed by a translucent shape over it would, in the layer, be dimmed before
/// it meets the backdrop; painted whole, it is added to the backdrop and cut off at white first. So the front
/// begins past the last batch that adds light under a shape of its own or of another.
std::size_t PastLightUnderOthers(std::span<const Batch> batches, std::size_t first) {
    std::optional<Rect> over;
    for (std::size_t i = batches.size(); i-- > first;) {
        const Batch& batch = batches[i];
        const Rect& bounds = batch.bounds;
        if (batch.mayCoverLight || (batch.addsLight && over && Overlap(bounds, *over))) return i + 1;
        over = over ? Rect{glm::min(over->min, bounds.min), glm::max(over->max, bounds.max)} : bounds;
    }
    return first;
}

/// The first batch that lies wholly in front of every part that changed over most of the view, with all that
/// is from there on.
std::optional<Front> FrontOf(const Frame& frame, std::span<const Rect> parts,
                             std::span<const std::uint32_t> tops) {
    const Rect& view = frame.View();
    const float viewArea = AreaIn(view, view);
    const std::span<const Batch> batches = frame.Batches();
    const std::size_t firstSeen = batches.size() - frame.VisibleBatches().size();
    Front front{firstSeen};
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (AreaIn(parts[i], view) > backdropShare * viewArea)
            front.first = std::max<std::size_t>(front.first, tops[i] + 1);
    }
    front.first = PastLightUnderOthers(batches, front.first);
    if (front.first == firstSeen || front.first >= batches.size()) return std::nullopt;
    for (const Batch& batch : batches.subspan(front.first)) {
        for (const Rect& shape : batch.shapes) front.area += AreaIn(shape, view);
    }
    return front;
}

/// The pixels of the front that changed.
std::vector<PixelRect> ChangedIn(const Front& front, std::span<const Rect> parts,
                                 std::span<const std::uint32_t> tops, const Rect& view, glm::ivec2 size) {
    std::vector<Rect> changed;
    for (std::size_t i = 0; i < parts.size(); ++i) {
        if (tops[i] >= front.first) changed.push_back(parts[i]);
    }
    return Damage::Areas(changed, view, size);
}

float ShareOf(std::span<const PixelRect> areas, glm::ivec2 size) {
    float pixels = 0;
    for (const PixelRect& area : areas)
        pixels += static_cast<float>(area.width) * static_cast<float>(area.height);
    return pixels / (static_cast<float>(size.x) * static_cast<float>(size.y));
}

}  // namespace

std::optional<FrontLayer::Plan> FrontLayer::PlanFor(const Frame& frame, std::span<const Rect> parts,
                                                    std::span<const std::uint32_t> tops, glm::ivec2 size) {
    const std::optional<Front> front = FrontOf(frame, parts, tops);
    if (!front) return std::nullopt;
    std::vector<PixelRect> changed = ChangedIn(*front, parts, tops, frame.View(), size);
    // Laying the layer over the backdrop costs about what painting the view once does, so it is worth it only
    // where what it saves painting again, the front where it stays as it was, covers the view once over. What
    // changed in front of the backdrop now is taken for what will change in the frames that follow.
    if (front->area * (1 - ShareOf(changed, size)) < AreaIn(frame.View(), frame.View())) return std::nullopt;
    const std::size_t batchCount = frame.Batches().size();
    const bool isKept = isCurrent && first == front->first && heldBatches == batchCount;
    Plan plan{front->first - (batchCount - frame.VisibleBatches().size()), {{0, 0, size.x, size.y}}};
    if (isKept)
        plan.areas = std::move(changed);
    else
        Make(size);
    first = front->first;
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
