#include "engine/render/Painter.h"

#include <algorithm>
#include <cstddef>

#include <GLES3/gl3.h>

#include "engine/render/Shader.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

/// A texture whose pixels are drawn smaller than this would shimmer without mipmaps.
constexpr float shrunkScale = 0.5f;

const Shader& ShaderFor(const Batch& batch) {
    if (batch.material) return batch.material->GetShader();
    if (!batch.texture) return Shader::Plain();
    return batch.isTinted ? Shader::Default() : Shader::Untinted();
}

void DescribeAttribute(GLuint location, GLint size, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, size, type, type != GL_FLOAT, sizeof(FrameVertex),
                          reinterpret_cast<const void*>(offset));
}

}  // namespace

Painter::Painter() {
    GLuint buffers[2];
    glGenBuffers(2, buffers);
    glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
    DescribeAttribute(0, 2, GL_FLOAT, offsetof(FrameVertex, position));
    DescribeAttribute(1, 2, GL_FLOAT, offsetof(FrameVertex, uv));
    DescribeAttribute(2, 4, GL_UNSIGNED_BYTE, offsetof(FrameVertex, color));
    glGenFramebuffers(1, &framebuffer);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_DITHER);

    white.Create(1, 1, GpuImage::Format::Rgba);
    white.Write({0, 0, 1, 1}, Picture(1, 1, Color{}).Data(), true);
}

void Painter::Request(const Frame& frame) {
    for (const Batch& batch : frame.Batches()) {
        if (batch.texture) batch.texture->Request(batch.mostScale);
    }
}

void Painter::Prepare(const Frame& frame, Finish finish) {
    Request(frame);
    for (const Batch& batch : frame.VisibleBatches()) {
        if (batch.texture && (finish == Finish::Sharp || !batch.texture->IsPresentable()))
            batch.texture->Upload();
    }
}

void Painter::PaintWindow(const Frame& frame, PixelRect viewport, Color background) {
    Prepare(frame, Finish::Presentable);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    Paint(frame, viewport, background, 1);
}

void Painter::PaintImage(const Frame& frame, GpuImage& image, PixelRect area, Color background) {
    Prepare(frame, Finish::Sharp);
    Attach(image);
    // Upside down, since a texture's first row is its top.
    Paint(frame, area, background, -1);
    image.MarkChanged();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
}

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

void Painter::Paint(const Frame& frame, PixelRect viewport, Color background, float up) {
    glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
    const float alpha = background.a;
    glClearColor(background.r * alpha, background.g * alpha, background.b * alpha, alpha);
    glClear(GL_COLOR_BUFFER_BIT);

    const std::span<const Batch> batches = frame.VisibleBatches();
    Send(frame, batches);
    std::size_t offset = 0;
    for (const Batch& batch : batches) {
        Use(batch, Vec2(2, 2 * up) / frame.View().Size());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(batch.indices.size()), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(offset));
        offset += batch.indices.size() * sizeof(std::uint32_t);
    }
}

void Painter::Send(const Frame& frame, std::span<const Batch> batches) {
    indices.clear();
    for (const Batch& batch : batches)
        indices.insert(indices.end(), batch.indices.begin(), batch.indices.end());
    const auto send = [](GLenum buffer, const auto& data) {
        glBufferData(buffer, static_cast<GLsizeiptr>(std::span(data).size_bytes()), data.data(),
                     GL_STREAM_DRAW);
    };
    send(GL_ARRAY_BUFFER, frame.Vertices());
    send(GL_ELEMENT_ARRAY_BUFFER, indices);
}

void Painter::Use(const Batch& batch, Vec2 toDevice) {
    const Shader& shader = ShaderFor(batch);
    programs.try_emplace(&shader, shader).first->second.Use(toDevice, batch.material.get());
    if (shader.isAnimated) RequestRedraw();
    (batch.IsOpaque() ? glDisable : glEnable)(GL_BLEND);

    if (!batch.texture) return white.Bind(false);
    GpuImage& image = batch.texture->Gpu();
    const float kept = static_cast<float>(image.Width()) / batch.texture->Size().x;
    image.Bind(batch.leastScale < shrunkScale * kept);
}

}  // namespace engine
