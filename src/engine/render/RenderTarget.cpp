/*
 * Paints frames into a texture as late as possible. Show only stores a frame and its background,
 * and a second Show before the painting replaces the first; Upload, which ReadPixels calls as
 * well, creates the image if needed and paints what waits.
 */
#include "engine/render/RenderTarget.h"

#include "engine/core/Fault.h"
#include "engine/render/Painter.h"
#include "engine/render/Pixels.h"
#include "engine/render/Window.h"

namespace engine {

RenderTarget::RenderTarget(int width, int height) : Texture(width, height) {
    if (width <= 0 || height <= 0) throw Fault("A render target cannot be empty");
}

// Defined here because the header only declares Frame, and destroying the waiting one needs the
// whole type.
RenderTarget::~RenderTarget() = default;

Asset<RenderTarget> RenderTarget::Create(int width, int height) {
    return std::make_shared<RenderTarget>(width, height);
}

Asset<RenderTarget> RenderTarget::OfScreenSize() {
    const PixelRect viewport = Window::Current().Viewport();
    return Create(viewport.width, viewport.height);
}

void RenderTarget::Show(std::unique_ptr<Frame> frame, Color background) {
    waiting = std::move(frame);
    backdrop = background;
}

void RenderTarget::Upload() {
    Painter& painter = Window::Current().GetPainter();
    if (!gpu.Exists()) {
        gpu.Create(width, height, GpuImage::Format::Rgba);
        // With no frame waiting, an empty one gives the new image its backdrop.
        if (!waiting) waiting = std::make_unique<Frame>();
    }
    // The move empties `waiting`, so further uploads paint nothing until the next Show.
    if (const std::unique_ptr<Frame> frame = std::move(waiting)) {
        painter.PaintImage(*frame, gpu, {0, 0, width, height}, backdrop);
    }
}

Picture RenderTarget::ReadPixels() {
    Upload();
    Picture picture = Window::Current().GetPainter().Read(gpu, {0, 0, width, height});
    Pixels::Unpremultiply(picture);
    return picture;
}

}  // namespace engine
