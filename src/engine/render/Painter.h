#pragma once

#include <map>
#include <span>

#include "engine/render/Frame.h"
#include "engine/render/Program.h"

namespace engine {

/// Paints frames with the graphics device. What it makes there ends with the context.
class Painter {
public:
    /// Whether to wait for a texture that is being loaded again in more detail.
    enum class Finish { Presentable, Sharp };

    Painter();

    /// Tells the frame's textures how large they are wanted.
    static void Request(const Frame& frame);
    /// Makes them ready as well.
    static void Prepare(const Frame& frame, Finish finish);
    /// Both clear to `background` first.
    void PaintWindow(const Frame& frame, PixelRect viewport, Color background);
    void PaintImage(const Frame& frame, GpuImage& image, PixelRect area, Color background);
    /// Premultiplied, as it is stored.
    Picture Read(const GpuImage& image, PixelRect area);

private:
    void Attach(const GpuImage& image);
    void Paint(const Frame& frame, PixelRect viewport, Color background, float up);
    void Send(const Frame& frame, std::span<const Batch> batches);
    void Use(const Batch& batch, Vec2 toDevice);

    std::map<const Shader*, Program> programs;
    std::vector<std::uint32_t> indices;
    GpuImage white;
    unsigned framebuffer = 0;
};

}  // namespace engine
