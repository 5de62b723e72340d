/*
 * Paints frames into the window, into an image kept between frames, or into other textures.
 * `PaintWindow` uploads textures, lets `Damage` compare the frame with the one before, and paints
 * only the areas that changed, or the backdrop with a `FrontLayer` over it. `Paint` does the
 * drawing for all of these, from one vertex and one index buffer that are filled anew before use.
 * What was kept stays valid only while the kept area and the background are the same and, when the
 * window itself keeps it, the window's size.
 */
#include "engine/render/Painter.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstddef>
#include <iterator>
#include <optional>

#include <GLES3/gl3.h>

#include "engine/render/Digest.h"
#include "engine/render/Shader.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// A texture whose pixels are drawn smaller than this would shimmer without mipmaps.
constexpr float shrunkScale = 0.5f;

// A material's shader comes first, even for a batch without a texture.
const Shader& ShaderFor(const Batch& batch) {
    if (batch.material) return batch.material->GetShader();
    if (!batch.texture) return Shader::Plain();
    return batch.isTinted ? Shader::Default() : Shader::Untinted();
}

bool Overlap(const Rect& a, const Rect& b) {
    // Shapes that merely touch at an edge do not overlap, so a batch that borders on an area is
    // not painted for it.
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

/// The part of the view that an area of its pixels shows.
Rect InView(const PixelRect& area, const Rect& view, PixelRect viewport) {
    // With a view 100 wide in a viewport of 200 pixels, a pixel is 0.5 units: an area at 20 with a
    // width of 10 spans 10 to 15 from the view's left edge.
    const Vec2 unit = view.Size() / Vec2(viewport.width, viewport.height);
    return {view.min + Vec2(area.x, area.y) * unit,
            view.min + Vec2(area.x + area.width, area.y + area.height) * unit};
}

float ShareOf(std::span<const PixelRect> areas, glm::ivec2 size) {
    float share = 0;
    for (const PixelRect& area : areas) share += static_cast<float>(area.width * area.height);
    return share / static_cast<float>(size.x * size.y);
}

// Replaces the whole content of the bound buffer, so nothing sent before can be drawn afterwards.
template <typename Items>
void Stream(GLenum buffer, const Items& items) {
    glBufferData(buffer, static_cast<GLsizeiptr>(std::span(items).size_bytes()), std::data(items),
                 GL_STREAM_DRAW);
}

void DescribeAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalized: a colour byte of 255 reaches the shader as 1.
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(FrameVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

Painter::Painter(Keeping keeping) : keeping(keeping) {
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    // Both buffers stay bound from here on. The attributes below record the vertex buffer bound
    // now, and `Stream` fills whichever is bound.
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(FrameVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(FrameVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(FrameVertex, color));
    glGenFramebuffers(1, &framebuffer);
    if (keeping == Keeping::InImage) glGenFramebuffers(1, &keptFramebuffer);
    // Coverage rows have one byte per pixel, so a row 5 pixels wide is 5 bytes long; the default
    // alignment of 4 would make the device skip to byte 8 for the next one.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // Colours are premultiplied, so the source is added as it is and only what lies below is
    // dimmed.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);

    white.Create(1, 1, GpuImage::Format::Rgba);
    white.Write({0, 0, 1, 1}, Picture(1, 1, Color{}).Data(), true);
}

void Painter::Request(const Frame& frame) {
    // Goes through hidden batches too, whereas `Prepare` uploads only for the visible ones.
    for (const Batch& batch : frame.Batches()) {
        if (batch.texture) batch.texture->Request(batch.mostScale);
    }
}

void Painter::Prepare(const Frame& frame, Finish finish) {
    Request(frame);
    for (const Batch& batch : frame.VisibleBatches()) {
        // A presentable texture may be left as it is for now, unless the frame has to be sharp.
        if (batch.texture && (finish == Finish::Sharp || !batch.texture->IsPresentable()))
            batch.texture->Upload();
    }
}

bool Painter::PaintWindow(const Frame& frame, PixelRect viewport, glm::ivec2 windowSize, Color background,
                          bool whole) {
    // Must come before the comparison: an upload gives a texture a new version, and `LooksOf`
    // reads it to tell that the batch changed.
    Prepare(frame, Finish::Presentable);
    const glm::ivec2 size{viewport.width, viewport.height};
    const bool isNewBackground = background != std::exchange(keptBackground, background);
    const bool isLost = Keep(viewport, windowSize);
    // Where the old pixels are gone or no longer fit, the frame before must not be compared with,
    // or parts that stayed the same would not be painted.
    if (isLost || whole || isNewBackground) damage.Forget();
    // `Paint` stays inside the viewport, so the window around it is cleared here. With a kept
    // image, `Show` does this instead.
    if (keeping == Keeping::InWindow && (isLost || isNewBackground)) {
        ClearWindow(windowSize, background);
        mustShow = true;
    }
    const std::vector<Rect> parts = damage.Compare(frame, LooksOf(frame));
    const std::vector<PixelRect> areas = Damage::Areas(parts, frame.View(), size);
    paintedShare = ShareOf(areas, size);
    isLayered = false;
    // Nothing changed and the window already shows it at this size. False tells the caller that
    // nothing was painted.
    if (areas.empty() && !mustShow && windowSize == shownWindowSize) return false;

    // The layer is considered only when one area spans the entire view; smaller changes are
    // painted directly.
    const bool isWhole = areas.size() == 1 && areas.front() == PixelRect{0, 0, size.x, size.y};
    const std::optional<FrontLayer::Plan> plan =
        isWhole ? front.PlanFor(frame, parts, damage.Tops(), size) : std::nullopt;
    isLayered = plan.has_value();
    if (plan) {
        PaintLayered(frame, *plan, background);
    } else if (!areas.empty()) {
        // The layer misses this change, so it must not be taken for current later. The bind has to
        // follow, since `Forget` may leave another framebuffer bound. When no area changed, the
        // layer still fits and is left alone.
        front.Forget();
        glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer);
        Paint(frame, keptArea, background, 1, areas);
    }
    Show(viewport, windowSize, background, areas);
    return true;
}

void Painter::PaintLayered(const Frame& frame, const FrontLayer::Plan& plan, Color background) {
    const PixelRect all{0, 0, keptArea.width, keptArea.height};
    // No areas means that the layer already holds this front, and only the backdrop is painted.
    if (!plan.areas.empty()) {
        glBindFramebuffer(GL_FRAMEBUFFER, front.Framebuffer());
        // Cleared to full transparency, so that the backdrop shows wherever the front paints
        // nothing.
        Paint(frame, all, {0, 0, 0, 0}, 1, plan.areas, plan.first);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer);
    // Paints the batches before the layer's first. It also leaves the viewport on the kept area
    // with the scissor off, which `DrawWhole` needs, as it sets neither.
    Paint(frame, keptArea, background, 1, {}, 0, plan.first);
    DrawWhole(front.Image(), true);
}

// Answers whether the kept pixels were lost. A kept image starts at 0, 0 wherever the viewport
// lies, so moving the viewport alone loses nothing there.
bool Painter::Keep(PixelRect viewport, glm::ivec2 windowSize) {
    const PixelRect area =
        keeping == Keeping::InWindow ? viewport : PixelRect{0, 0, viewport.width, viewport.height};
    // What a window kept is lost when it is resized.
    const bool isResized = keeping == Keeping::InWindow && windowSize != shownWindowSize;
    // The exchange stands first so that the new area is stored even when a resize decides the
    // answer.
    if (area == std::exchange(keptArea, area) && !isResized) return false;
    front.Forget();
    if (keeping == Keeping::InWindow) return true;
    // In the device's own layout, so that showing it is a plain copy.
    kept.Create(area.width, area.height, GpuImage::Format::Rgba);
    // Shown pixel for pixel.
    for (const GLenum filter : {GL_TEXTURE_MIN_FILTER, GL_TEXTURE_MAG_FILTER})
        glTexParameteri(GL_TEXTURE_2D, filter, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, kept.Id(), 0);
    return true;
}

void Painter::ClearWindow(glm::ivec2 windowSize, Color background) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, windowSize.x, windowSize.y);
    // Multiplied by alpha like everything else that is painted: white at 0.5 clears to 0.5 in all
    // four channels.
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a,
                 background.a);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::Show(PixelRect viewport, glm::ivec2 windowSize, Color background,
                   std::span<const PixelRect> areas) {
    changed.clear();
    // A kept image is drawn over the full viewport each time, so the whole window counts as
    // changed. Otherwise the areas are moved by the viewport's corner: x 10 in a viewport at 100
    // becomes 110.
    if (keeping == Keeping::InImage || mustShow) {
        changed.push_back({0, 0, windowSize.x, windowSize.y});
    } else {
        for (const PixelRect& area : areas)
            changed.push_back({viewport.x + area.x, viewport.y + area.y, area.width, area.height});
    }
    mustShow = false;
    shownWindowSize = windowSize;
    // The frame was painted straight into the window, so there is nothing to bring over.
    if (keeping == Keeping::InWindow) return;
    // A viewport of another size leaves borders, or is cut off by the window, so the background is
    // laid first.
    if (glm::ivec2(viewport.width, viewport.height) != windowSize) ClearWindow(windowSize, background);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    DrawWhole(kept, false);
}

/// The kept frame is drawn into the window as a picture rather than copied: a software device would otherwise
/// compile code of its own for the copy at every start, which took a tenth of the launch.
void Painter::DrawWhole(GpuImage& image, bool isBlended) {
    constexpr std::array<std::uint8_t, 4> white{255, 255, 255, 255};
    // The corners are device coordinates already, hence the factor of 1 below, and they fill the
    // current viewport. The first row of the image lands at the bottom, as it was painted.
    constexpr FrameVertex corners[] = {{{-1, -1}, {0, 0}, white},
                                       {{1, -1}, {1, 0}, white},
                                       {{-1, 1}, {0, 1}, white},
                                       {{1, 1}, {1, 1}, white}};
    constexpr std::uint32_t order[] = {0, 1, 2, 2, 1, 3};
    // This overwrites the batches that `Send` put in the buffers, so `Paint` has to send them
    // again before it draws more.
    Stream(GL_ARRAY_BUFFER, corners);
    Stream(GL_ELEMENT_ARRAY_BUFFER, order);
    ProgramOf(Shader::Untinted()).Use(Vec2(1, 1), nullptr);
    (isBlended ? glEnable : glDisable)(GL_BLEND);
    // Unshrunk, which keeps the nearest filter that was set on the kept images.
    image.Bind(false);
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(std::size(order)), GL_UNSIGNED_INT, nullptr);
}

Picture Painter::ReadShown() {
    // The width is 0 until a window has been painted; the answer is then an empty picture.
    if (keptArea.width == 0) return {};
    glBindFramebuffer(GL_FRAMEBUFFER, keptFramebuffer);
    Picture picture = ReadUpright(keptArea);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
}

// Paints at the size of the kept area but into an image of its own, so neither the kept frame nor
// the record of damage is touched.
Picture Painter::PaintApart(const Frame& frame, Color background) {
    const PixelRect all{0, 0, keptArea.width, keptArea.height};
    if (all.width == 0) return {};
    Prepare(frame, Finish::Presentable);
    // The count of pixels alone would take 200 by 100 for 100 by 200, so the width is compared
    // too.
    if (apart.PixelCount() != all.width * all.height || apart.Width() != all.width)
        apart.Create(all.width, all.height, GpuImage::Format::Rgba);
    Attach(apart);
    Paint(frame, all, background, 1);
    Picture picture = ReadUpright(all);
    // Detached, since a framebuffer that still holds a texture keeps its pixels alive after the
    // texture is deleted.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    return picture;
}

Picture Painter::ReadUpright(PixelRect area) {
    const auto [x, y, width, height] = area;
    Picture upsideDown(width, height);
    glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, upsideDown.Data());
    Picture picture(width, height);
    const std::size_t row = std::size_t{4} * width;
    for (int line = 0; line < height; ++line) {
        std::copy_n(upsideDown.Data() + row * (height - 1 - line), row, picture.Data() + row * line);
    }
    return picture;
}

void Painter::PaintImage(const Frame& frame, GpuImage& image, PixelRect area, Color background) {
    Prepare(frame, Finish::Sharp);
    Attach(image);
    // Upside down, since a texture's first row is its top.
    Paint(frame, area, background, -1);
    // Drawing goes past `Write`, so the image must be told: otherwise its mipmaps would stay stale
    // and batches that use it would seem unchanged.
    image.MarkChanged();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

// Rows are not turned over here, since in a texture the first row is the top. `PaintImage` and
// this leave the shared framebuffer bound, so whoever paints next binds its own.
Picture Painter::Read(const GpuImage& image, PixelRect area) {
    Picture picture(area.width, area.height);
    Attach(image);
    glReadPixels(area.x, area.y, area.width, area.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    return picture;
}

void Painter::Attach(const GpuImage& image) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.Id(), 0);
}

void Painter::Paint(const Frame& frame, PixelRect viewport, Color background, float up,
                    std::span<const PixelRect> areas, std::size_t first, std::size_t end) {
    // `areas` count from the viewport's corner, and none at all means the whole viewport. `first`
    // and `end` number the visible batches.
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    const float alpha = background.a;
    glClearColor(background.r * alpha, background.g * alpha, background.b * alpha, alpha);
    const std::span<const Batch> batches = frame.VisibleBatches();
    Send(frame, batches);
    // An end beyond the last batch stands for all of them.
    end = std::min(end, batches.size());

    // Where an opaque picture covers the view first, all that a clear would leave is painted over.
    const bool isCovered = first < end && batches[first].fillsView && batches[first].IsOpaque();
    // Has to be read before `areas` is pointed at the whole viewport.
    const bool isWhole = areas.empty();
    const PixelRect whole[] = {{0, 0, viewport.width, viewport.height}};
    if (isWhole) areas = whole;
    // The scissor bounds the clear as well as the drawing, so pixels outside the area keep what
    // they hold.
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& area : areas) {
        glScissor(viewport.x + area.x, viewport.y + area.y, area.width, area.height);
        if (!isCovered) glClear(GL_COLOR_BUFFER_BIT);
        const Rect seen = InView(area, frame.View(), viewport);
        std::size_t offset = 0;
        // Starts at 0 even when `first` is later, because skipped batches still count towards the
        // offset: after batches of 6 and 12 indices, the third begins at 18 times 4, or 72 bytes.
        for (std::size_t i = 0; i < end; ++i) {
            const Batch& batch = batches[i];
            if (i >= first && (isWhole || Overlap(batch.bounds, seen))) {
                // Device coordinates span 2 across the view, so a view 1000 wide gets a factor of
                // 0.002. A negative `up` turns the picture over.
                Use(batch, Vec2(2, 2 * up) / frame.View().Size());
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                               reinterpret_cast<const void*>(offset));
            }
            offset += batch.indices.size() * sizeof(std::uint32_t);
        }
    }
    glDisable(GL_SCISSOR_TEST);
}

// Joins the indices of the batches end to end, in the order in which `Paint` counts its offsets.
// The vertices go out whole, since the batches point into the frame's common list.
void Painter::Send(const Frame& frame, std::span<const Batch> batches) {
    indices.clear();
    for (const Batch& batch : batches)
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    Stream(GL_ARRAY_BUFFER, frame.Vertices());
    Stream(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void Painter::Use(const Batch& batch, Vec2 toDevice) {
    const Shader& shader = ShaderFor(batch);
    ProgramOf(shader).Use(toDevice, batch.material.get());
    // An animated shader looks different at the next moment, so painting it asks for another
    // frame.
    if (shader.isAnimated) RequestRedraw();
    (batch.IsOpaque() ? glDisable : glEnable)(GL_BLEND);

    if (!batch.texture) return white.Bind(false);
    batch.texture->Gpu().Bind(IsShrunk(batch));
}

const Program& Painter::ProgramOf(const Shader& shader) {
    // The program is built at the first use of a shader and found by the shader's address from
    // then on.
    return programs.try_emplace(&shader, shader).first->second;
}

bool Painter::IsShrunk(const Batch& batch) const {
    // The device's image may be finer than the texture's nominal size. At 800 pixels for a size of
    // 400 the detail is 2, so mipmaps are used below a scale of 1 instead of 0.5.
    const float detail = static_cast<float>(batch.texture->Gpu().Width()) / batch.texture->Size().x;
    return batch.leastScale < shrunkScale * detail;
}

// Gives each batch a number for how it is painted, apart from its shapes. A new setting that `Use`
// takes into account belongs here too, or a change of it alone would go unpainted.
std::vector<std::uint64_t> Painter::LooksOf(const Frame& frame) const {
    std::vector<std::uint64_t> looks;
    looks.reserve(frame.Batches().size());
    for (const Batch& batch : frame.Batches()) {
        const Shader& shader = ShaderFor(batch);
        Digest digest;
        digest.Add(reinterpret_cast<std::uintptr_t>(&shader));
        digest.Add(batch.IsOpaque());
        if (batch.texture) {
            digest.Add(reinterpret_cast<std::uintptr_t>(batch.texture.get()));
            // The address stays the same when a texture's pixels change; the version does not.
            digest.Add(batch.texture->Gpu().Version());
            digest.Add(IsShrunk(batch));
        }
        if (batch.material) {
            for (const auto& [name, value] : batch.material->Floats())
                digest.Add(std::bit_cast<std::uint32_t>(value));
        }
        // The time makes the number differ from moment to moment, so an animated batch is painted
        // again though nothing else in it changed.
        if (shader.isAnimated) digest.Add(std::bit_cast<std::uint64_t>(Time::Now()));
        looks.push_back(digest.Value());
    }
    return looks;
}

}  // namespace engine
