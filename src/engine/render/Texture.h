#pragma once

#include <cstdint>

#include "engine/core/Asset.h"
#include "engine/core/Math.h"
#include "engine/render/GpuImage.h"
#include "engine/render/Picture.h"

namespace engine {

/// Pixels that can be drawn. They reach the graphics device only when they first are, so nothing else needs
/// one. Texture coordinates run from (0, 0) at the top left to (1, 1).
class Texture {
public:
    virtual ~Texture() = default;

    static Asset<Texture> FromPicture(Picture picture);
    /// One byte to a pixel, clear at first, drawn as white of that opacity. For glyphs.
    static Asset<Texture> Coverage(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    Vec2 Size() const { return {width, height}; }
    /// All of it, at full resolution.
    virtual Picture ReadPixels() = 0;
    /// Replaces an area with rows in the texture's own format, `stride` bytes apart. Only for a texture made
    /// by one of the two functions above.
    virtual void Update(PixelRect area, const std::uint8_t* pixels, int stride);
    void Update(const Picture& picture, int x = 0, int y = 0);

    /// For the renderer. Says what fraction of the full resolution is about to be seen.
    virtual void Request(float /*detail*/) {}
    /// Makes it ready to be drawn as requested.
    virtual void Upload() = 0;
    /// Whether it can be drawn without `Upload`, if less sharply for a few frames.
    virtual bool IsPresentable() const { return false; }
    GpuImage& Gpu() { return gpu; }

protected:
    Texture(int width, int height) : width(width), height(height) {}

    int width, height;
    GpuImage gpu;
};

}  // namespace engine
