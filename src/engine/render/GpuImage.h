#pragma once

#include <cstdint>

#include "engine/render/Picture.h"

namespace engine {

/// A texture object of the graphics device, with premultiplied alpha.
class GpuImage {
public:
    enum class Format { Rgba, Coverage };

    GpuImage() = default;
    GpuImage(const GpuImage&) = delete;
    GpuImage& operator=(GpuImage&& other);
    ~GpuImage() { Release(); }

    /// False too once the window that it was made for is closed.
    bool Exists() const;
    int Width() const { return width; }
    int PixelCount() const { return Exists() ? width * height : 0; }
    unsigned Id() const { return id; }
    /// Whether it can be drawn without blending.
    bool IsOpaque() const { return isOpaque; }
    /// Differs whenever its pixels may have changed, and between any two images.
    std::uint64_t Version() const { return version; }

    void Create(int newWidth, int newHeight, Format newFormat);
    void Release();
    /// `pixels` are the area's rows, with no gaps.
    void Write(PixelRect area, const std::uint8_t* pixels, bool opaque);
    /// It was written in parts, all of them opaque.
    void MarkOpaque() { isOpaque = true; }
    /// Something was drawn into it.
    void MarkChanged();
    /// A picture that is drawn much smaller than it is reads from mipmaps, which are made the first time.
    void Bind(bool shrunk);

private:
    GpuImage& operator=(const GpuImage&) = default;
    void WriteLevel(int level, PixelRect area, const std::uint8_t* pixels);
    void MakeMipmaps();

    unsigned id = 0;
    int context = 0;
    int width = 0, height = 0;
    std::uint64_t version = 0;
    Format format = Format::Rgba;
    bool isOpaque = false;
    bool hasMipmaps = false;
    bool readsMipmaps = false;
};

}  // namespace engine
