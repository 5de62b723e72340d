/*
 * Turns the world into batches and passes them to the window's Painter. BuildScreen fills a frame
 * and starts the stats afresh; its callers then paint that frame to the window or apart, only
 * prepare it, or hand it to a render target. The reused frame and the stats are shared without a
 * lock, so these calls must not overlap.
 */
#include "engine/render/Renderer.h"

#include "engine/render/Canvas.h"
#include "engine/render/FrameBuilder.h"
#include "engine/render/Painter.h"
#include "engine/render/Pixels.h"
#include "engine/render/RenderTarget.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"

namespace engine::Renderer {
namespace {

constexpr Color backdrop{0, 0, 0, 1};

Stats lastStats;

float WindowPixelsPerUnit() {
    return Window::Current().Density() * pixelsPerUnit;
}

void BuildScreen(Frame& frame) {
    frame.Begin(screenRect, WindowPixelsPerUnit());
    FrameBuilder builder(frame);
    builder.AddScreen();
    // The fields left out, `painted` and `isLayered`, fall back to 0 and false, so after Rehearse
    // or Capture they say nothing was painted.
    lastStats = {static_cast<int>(frame.VisibleBatches().size()), builder.GraphicCount(), 0};
    for (const Batch& batch : frame.VisibleBatches())
        lastStats.triangles += static_cast<int>(batch.indices.size() / 3);
}

/// Reused, so that a frame allocates next to nothing.
Frame& ScreenFrame() {
    static Frame frame;
    return frame;
}

}  // namespace

bool Draw(bool whole) {
    Window& window = Window::Current();
    BuildScreen(ScreenFrame());
    Painter& painter = window.GetPainter();
    const bool painted =
        painter.PaintWindow(ScreenFrame(), window.Viewport(), window.Size(), backdrop, whole);
    // Read after the painting, which settles both, and after BuildScreen, which would reset them.
    lastStats.painted = painter.PaintedShare();
    lastStats.isLayered = painter.IsLayered();
    ScreenFrame().Clear();
    return painted;
}

void ShowAgain() {
    if (Window::ContextNumber() != 0) Window::Current().GetPainter().ShowAgain();
}

Picture Shown() {
    // With no graphics context there is nothing to read, and the answer is an empty picture.
    if (Window::ContextNumber() == 0) return {};
    Picture picture = Window::Current().GetPainter().ReadShown();
    Pixels::Unpremultiply(picture);
    return picture;
}

Picture DrawApart() {
    if (Window::ContextNumber() == 0) return {};
    // BuildScreen overwrites the stats, so they are kept and put back to go on describing the
    // frame from before.
    const Stats drawn = lastStats;
    BuildScreen(ScreenFrame());
    Picture picture = Window::Current().GetPainter().PaintApart(ScreenFrame(), backdrop);
    ScreenFrame().Clear();
    lastStats = drawn;
    // The painter's pixels are premultiplied, but a Picture holds straight alpha.
    Pixels::Unpremultiply(picture);
    return picture;
}

void Rehearse() {
    BuildScreen(ScreenFrame());
    if (Window::ContextNumber() != 0) Painter::Prepare(ScreenFrame(), Painter::Finish::Presentable);
    ScreenFrame().Clear();
}

Picture Capture() {
    // The target takes ownership of its frame, so the reused one cannot serve here.
    auto frame = std::make_unique<Frame>();
    BuildScreen(*frame);
    const Asset<RenderTarget> target = RenderTarget::OfScreenSize();
    // Show only leaves the frame waiting; ReadPixels has it painted and then reads it.
    target->Show(std::move(frame), backdrop);
    return target->ReadPixels();
}

Stats LastStats() {
    return lastStats;
}

void Preload(Object& object) {
    if (Window::ContextNumber() == 0) return;
    Frame frame;
    // Bounds a thousand times as far out take in objects well off the screen, while the scale
    // stays that of the window.
    frame.Begin({screenRect.min * 1000.0f, screenRect.max * 1000.0f}, WindowPixelsPerUnit());
    FrameBuilder(frame).AddEverythingIn(object);
    Painter::Request(frame);
}

void Load(const Sprite& sprite) {
    const Asset<Texture>& texture = sprite.GetTexture();
    if (Window::ContextNumber() == 0 || !texture) return;
    texture->Request(0);
    texture->Upload();
}

int RootOrder(const Object& root) {
    // A Canvas wins over a SortingGroup, and a root with neither has order 0.
    if (const Ref<Canvas> canvas = root.GetComponent<Canvas>()) return canvas->Order();
    const Ref<SortingGroup> group = root.GetComponent<SortingGroup>();
    return group ? group->Order() : 0;
}

}  // namespace engine::Renderer
