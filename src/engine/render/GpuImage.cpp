/*
 * Keeps one device texture together with what is needed to draw it: its size and layout, whether
 * it is opaque, a version, and the state of its mipmaps. `Create` makes the storage and must come
 * before `Write`. A write, or a drawing reported through `MarkChanged`, gives a new version and
 * makes the mipmaps stale; `Bind` makes them again when a shrunk drawing asks for them. An id
 * counts for nothing outside the window context in which it was made.
 */
#include "engine/render/GpuImage.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <vector>

#include <GLES3/gl3.h>
#include <SDL_video.h>

#include "engine/render/Pixels.h"
#include "engine/render/Window.h"

namespace engine {
namespace {

/// Software drivers draw about twice as fast from textures that are stored blue first.
constexpr GLenum blueFirst = 0x80E1;

// The driver is asked at the first call, which needs a current context, and the answer then holds
// for the whole run.
GLenum ColorLayout() {
    static const GLenum layout =
        SDL_GL_ExtensionSupported("GL_EXT_texture_format_BGRA8888") ? blueFirst : GL_RGBA;
    return layout;
}

// Works on a copy, 16 rows at a time, so the caller's pixels stay as they are and the copy stays
// small. An area of 40 rows goes out as 16, 16 and 8.
void WriteBlueFirst(int level, PixelRect area, const std::uint8_t* pixels) {
    constexpr int rowsAtOnce = 16;
    std::vector<std::uint32_t> strip;
    for (int y = 0; y < area.height; y += rowsAtOnce) {
        const int rows = std::min(rowsAtOnce, area.height - y);
        strip.resize(static_cast<std::size_t>(rows) * area.width);
        std::memcpy(strip.data(), pixels + std::size_t{4} * area.width * y, 4 * strip.size());
        // Green and alpha stay in place while red and blue change places: 0xff112233 splits into
        // 0xff002200 and 0x00110033, the second turns into 0x00330011, and together they make
        // 0xff332211.
        for (std::uint32_t& pixel : strip) pixel = (pixel & 0xff00ff00) | std::rotl(pixel & 0x00ff00ff, 16);
        glTexSubImage2D(GL_TEXTURE_2D, level, area.x, area.y + y, area.width, rows, blueFirst,
                        GL_UNSIGNED_BYTE, strip.data());
    }
}

/// Level 0 as it stands on the device, with its first row first; coverage comes back in red.
Picture ReadBack(unsigned id, int width, int height) {
    // Mipmaps can be asked for in the middle of painting, so the framebuffer bound now is
    // remembered and bound again at the end; otherwise the batches that follow would land
    // elsewhere.
    GLint drawing = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &drawing);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, id, 0);
    Picture picture(width, height);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(drawing));
    glDeleteFramebuffers(1, &framebuffer);
    return picture;
}

std::vector<std::uint8_t> RedOf(const Picture& picture) {
    std::vector<std::uint8_t> red(static_cast<std::size_t>(picture.Width()) * picture.Height());
    for (std::size_t i = 0; i < red.size(); ++i) red[i] = picture.Data()[4 * i];
    return red;
}

}  // namespace

GpuImage& GpuImage::operator=(GpuImage&& other) {
    Release();
    *this = other;
    // The assignment above copied the id too. Unless the other image lets go of it, its destructor
    // would delete the texture that this one now holds.
    other.id = 0;
    return *this;
}

bool GpuImage::Exists() const {
    return id != 0 && context == Window::ContextNumber();
}

// An id from a closed window is dropped without a delete, since in the present context the same
// number may name another texture.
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
    // `readsMipmaps` must match the filter set below, or `Bind` would take the filter for right
    // and leave it.
    isOpaque = hasMipmaps = readsMipmaps = false;
    MarkChanged();

    // The new texture stays bound on return, and callers rely on this to set its filters straight
    // after.
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (format == Format::Rgba) {
        glTexImage2D(GL_TEXTURE_2D, 0, ColorLayout(), width, height, 0, ColorLayout(), GL_UNSIGNED_BYTE,
                     nullptr);
        return;
    }
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, nullptr);
    // Green, blue and alpha read the red channel as well, so a coverage of 0.5 arrives in a shader
    // as white at half opacity, premultiplied.
    for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
}

void GpuImage::Write(PixelRect area, const std::uint8_t* pixels, bool opaque) {
    glBindTexture(GL_TEXTURE_2D, id);
    WriteLevel(0, area, pixels);
    // An opaque part does not make the image opaque: it must have been so before, or the area must
    // be the whole image. Any translucent write ends it.
    isOpaque = opaque && (isOpaque || area == PixelRect{0, 0, width, height});
    MarkChanged();
}

void GpuImage::WriteLevel(int level, PixelRect area, const std::uint8_t* pixels) {
    if (format == Format::Rgba && ColorLayout() == blueFirst) return WriteBlueFirst(level, area, pixels);
    glTexSubImage2D(GL_TEXTURE_2D, level, area.x, area.y, area.width, area.height,
                    format == Format::Rgba ? GL_RGBA : GL_RED, GL_UNSIGNED_BYTE, pixels);
}

void GpuImage::MarkChanged() {
    static std::uint64_t lastVersion = 0;
    // One counter serves every image, so two of them cannot share a number. It starts at 1, which
    // leaves 0 to images that were never created.
    version = ++lastVersion;
    hasMipmaps = false;
}

void GpuImage::Bind(bool shrunk) {
    // The levels must exist before the filter asks for them, as a texture that lacks some reads as
    // black.
    if (shrunk && !hasMipmaps) MakeMipmaps();
    glBindTexture(GL_TEXTURE_2D, id);
    // The filter is touched only when the kind of reading changes, so a nearest filter set by the
    // owner lasts as long as the image is bound unshrunk.
    if (shrunk == readsMipmaps) return;
    readsMipmaps = shrunk;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, shrunk ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
}

/// Shrinks each level from the one before, here rather than on the device: a software device would first
/// compile the code that does it, which took as many instructions as all the rest of a start.
void GpuImage::MakeMipmaps() {
    // Smaller levels would mix the sprites of a sheet.
    constexpr int smallestLevel = 3;
    Picture level = ReadBack(id, width, height);
    glBindTexture(GL_TEXTURE_2D, id);
    // Without this limit the device would expect levels down to a single pixel and hold the
    // texture for incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, smallestLevel);
    for (int number = 1; number <= smallestLevel; ++number) {
        // A width of 100 gives 50, 25 and 12; a width of 4 gives 2, 1 and, through the lower
        // bound, 1 again.
        level = Pixels::Resample(level, std::max(width >> number, 1), std::max(height >> number, 1));
        const PixelRect area{0, 0, level.Width(), level.Height()};
        if (format == Format::Rgba) {
            glTexImage2D(GL_TEXTURE_2D, number, ColorLayout(), area.width, area.height, 0, ColorLayout(),
                         GL_UNSIGNED_BYTE, nullptr);
            WriteLevel(number, area, level.Data());
        } else {
            glTexImage2D(GL_TEXTURE_2D, number, GL_R8, area.width, area.height, 0, GL_RED, GL_UNSIGNED_BYTE,
                         RedOf(level).data());
        }
    }
    hasMipmaps = true;
}

}  // namespace engine
