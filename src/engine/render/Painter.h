#pragma once

#include <cstdint>
#include <map>
#include <span>

#include "engine/render/Damage.h"
#include "engine/render/Frame.h"
#include "engine/render/FrontLayer.h"
#include "engine/render/Program.h"

namespace engine {

/// Paints frames with the graphics device. What it makes there ends with the context.
class Painter {
public:
    /// Whether to wait for a texture that is being loaded again in more detail.
    enum class Finish { Presentable, Sharp };
    /// Where the window's last frame is kept: in an image that is drawn into the window whole for each frame,
    /// or in the window itself, which keeps what is painted there between frames and can show a part of it.
    enum class Keeping { InImage, InWindow };

    explicit Painter(Keeping keeping = Keeping::InImage);

    /// Tells the frame's textures how large they are wanted.
    static void Request(const Frame& frame);
    /// Makes them ready as well.
    static void Prepare(const Frame& frame, Finish finish);
    /// Paints over the last frame what differs from it, or all of it when `whole`, and puts the frame in the
    /// window's `viewport`, on `background`. Answers false when there was nothing to change, and nothing was
    /// put there.
    bool PaintWindow(const Frame& frame, PixelRect viewport, glm::ivec2 windowSize, Color background,
                     bool whole);
    /// The next frame is put in the window even if nothing has changed.
    void ShowAgain() { mustShow = true; }
    /// The window lost the frame that it kept: the next is painted whole.
    void ForgetWindow() { keptArea = {}; }
    /// Clears to `background` first.
    void PaintImage(const Frame& frame, GpuImage& image, PixelRect area, Color background);
    /// Premultiplied, as it is stored.
    Picture Read(const GpuImage& image, PixelRect area);
    /// The last frame that `PaintWindow` painted; empty when there was none.
    Picture ReadShown();
    /// Paints the frame whole, as `PaintWindow` would, in an image of its own, and answers it as `ReadShown`
    /// does. What the window keeps, and what is known of it, stay as they were.
    Picture PaintApart(const Frame& frame, Color background);
    /// The share of the window's frame that the last `PaintWindow` painted.
    float PaintedShare() const { return paintedShare; }
    /// Whether it laid the front of that frame over the rest from a layer of its own.
    bool IsLayered() const { return isLayered; }
    /// What it changed in the window, in the window's pixels from the bottom left.
    std::span<const PixelRect> Changed() const { return changed; }

private:
    void Attach(const GpuImage& image);
    /// The area of the bound framebuffer, its top row first.
    static Picture ReadUpright(PixelRect area);
    /// Makes the image that keeps the window's frame, when there is none of that size, or keeps it in the
    /// window's `viewport`. Answers whether what was kept is lost.
    bool Keep(PixelRect viewport, glm::ivec2 windowSize);
    /// Paints the visible batches from `first` to before `end`.
    void Paint(const Frame& frame, PixelRect viewport, Color background, float up,
               std::span<const PixelRect> areas = {}, std::size_t first = 0, std::size_t end = SIZE_MAX);
    /// Paints the front layer where the plan says, and all of the kept frame under it, and lays it over.
    void PaintLayered(const Frame& frame, const FrontLayer::Plan& plan, Color background);
    void ClearWindow(glm::ivec2 windowSize, Color background);
    void Send(const Frame& frame, std::span<const Batch> batches);
    void Use(const Batch& batch, Vec2 toDevice);
    const Program& ProgramOf(const Shader& shader);
    /// Puts the kept frame in the window, or says which `areas` of it changed there.
    void Show(PixelRect viewport, glm::ivec2 windowSize, Color background, std::span<const PixelRect> areas);
    /// Draws all of the image over the viewport, pixel for pixel.
    void DrawWhole(GpuImage& image, bool isBlended);
    std::vector<std::uint64_t> LooksOf(const Frame& frame) const;
    bool IsShrunk(const Batch& batch) const;

    std::map<const Shader*, Program> programs;
    std::vector<std::uint32_t> indices;
    GpuImage white;
    unsigned framebuffer = 0;
    Keeping keeping;
    /// The window's last frame, in which only what changes is painted again: in `kept`, or in the window.
    unsigned keptFramebuffer = 0;
    GpuImage kept;
    /// For `PaintApart`.
    GpuImage apart;
    /// Where the frame lies in `keptFramebuffer`.
    PixelRect keptArea{};
    glm::ivec2 shownWindowSize{0};
    std::vector<PixelRect> changed;
    Color keptBackground;
    Damage damage;
    FrontLayer front;
    bool mustShow = false, isLayered = false;
    float paintedShare = 0;
};

}  // namespace engine
