#pragma once

#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// A texture whose pixels are kept in memory, where they can be changed.
class MemoryTexture final : public Texture {
public:
    MemoryTexture(int width, int height, GpuImage::Format format);

    Picture ReadPixels() override;
    void Update(PixelRect area, const std::uint8_t* pixels, int stride) override;
    void Upload() override;

private:
    std::size_t BytesPerPixel() const { return format == GpuImage::Format::Rgba ? 4 : 1; }
    std::uint8_t* Row(int y) { return bytes.data() + BytesPerPixel() * width * y; }
    Picture ReadRows(int top, int bottom);

    GpuImage::Format format;
    std::vector<std::uint8_t> bytes;
    /// The rows that the device has not seen yet.
    int staleTop = 0, staleBottom = 0;
};

}  // namespace engine
