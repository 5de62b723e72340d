#include "engine/render/GpuImage.h"

#include <GLES3/gl3.h>

#include "engine/render/Window.h"

namespace engine {

bool GpuImage::Exists() const {
    return id != 0 && context == Window::ContextNumber();
}

void GpuImage::Release() {
    if (Exists()) glDeleteTextures(1, &id);
    id = 0;
}

void GpuImage::Create(int newWidth, int newHeight, Format newFormat) {
    Release();
    context = Window::ContextNumber();
    width = newWidth;
    height = newHeight;
    format = newFormat;
    isOpaque = hasMipmaps = readsMipmaps = false;

    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Smaller levels would mix the sprites of a sheet.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 3);
    if (format == Format::Rgba) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

void GpuImage::Write(PixelRect area, const std::uint8_t* pixels, bool opaque) {
    glBindTexture(GL_TEXTURE_2D, id);
    glTexSubImage2D(GL_TEXTURE_2D, 0, area.x, area.y, area.width, area.height,
                    format == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels);
    isOpaque = opaque && (isOpaque || area == PixelRect{0, 0, width, height});
    MarkChanged();
}

void GpuImage::Bind(bool shrunk) {
    glBindTexture(GL_TEXTURE_2D, id);
    if (shrunk && !hasMipmaps) {
        glGenerateMipmap(GL_TEXTURE_2D);
        hasMipmaps = true;
    }
    if (shrunk == readsMipmaps) return;
    readsMipmaps = shrunk;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

}  // namespace engine
