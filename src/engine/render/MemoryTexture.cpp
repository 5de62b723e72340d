/*
 * Keeps a texture's pixels in memory and sends the changed rows to the device on demand. `Update`
 * writes to memory and widens a single band of stale rows, which `Upload` sends and then empties.
 * Alpha is multiplied in on a copy, so the pixels in memory stay as they were given.
 */
#include "engine/render/MemoryTexture.h"

#include <algorithm>
#include <cstring>

#include "engine/core/Fault.h"
#include "engine/render/Pixels.h"
#include "engine/scene/World.h"

namespace engine {

MemoryTexture::MemoryTexture(int width, int height, GpuImage::Format format)
    : Texture(width, height), format(format) {
    if (width <= 0 || height <= 0) throw Fault("A texture cannot be empty");
    bytes.resize(BytesPerPixel() * width * height);
}

Picture MemoryTexture::ReadPixels() {
    return ReadRows(0, height);
}

Picture MemoryTexture::ReadRows(int top, int bottom) {
    Picture picture(width, bottom - top);
    if (format == GpuImage::Format::Rgba) {
        std::copy(Row(top), Row(bottom), picture.Data());
        return picture;
    }
    // Coverage becomes the alpha of white, so a byte of 255 reads as opaque white and 0 as fully
    // transparent.
    for (int y = top; y < bottom; ++y) {
        for (int x = 0; x < width; ++x) picture.Set(x, y - top, {1, 1, 1, Row(y)[x] / 255.0f});
    }
    return picture;
}

void MemoryTexture::Update(PixelRect area, const std::uint8_t* pixels, int stride) {
    if (area.width <= 0 || area.height <= 0) return;
    if (area.x < 0 || area.y < 0 || area.x + area.width > width || area.y + area.height > height) {
        throw Fault("The area to update is outside the texture");
    }
    // `stride` is the distance in bytes between source rows, which may be longer than the rows
    // copied.
    for (int y = area.y; y < area.y + area.height; ++y, pixels += stride) {
        std::memcpy(Row(y) + BytesPerPixel() * area.x, pixels, BytesPerPixel() * area.width);
    }
    // An empty band must not count, or its 0 would pull in every row from the top. With rows 10 to
    // 20 stale, updating 40 to 50 gives 10 to 50, the rows between included.
    staleTop = staleTop < staleBottom ? std::min(staleTop, area.y) : area.y;
    staleBottom = std::max(staleBottom, area.y + area.height);
    RequestRedraw();
}

void MemoryTexture::Upload() {
    // A texture lost with its window is filled again from memory, all rows of it.
    if (!gpu.Exists()) {
        gpu.Create(width, height, format);
        staleTop = 0;
        staleBottom = height;
    }
    if (staleTop >= staleBottom) return;
    // Full rows lie in memory without gaps, as `Write` needs them.
    const PixelRect area{0, staleTop, width, staleBottom - staleTop};
    if (format == GpuImage::Format::Coverage) {
        gpu.Write(area, Row(staleTop), false);
    } else if (Pixels::IsOpaque({Row(staleTop), Row(staleBottom)})) {
        // Multiplying by full alpha changes nothing, so these rows go out without a copy.
        gpu.Write(area, Row(staleTop), true);
    } else {
        Picture rows = ReadRows(staleTop, staleBottom);
        Pixels::Premultiply(rows);
        gpu.Write(area, rows.Data(), false);
    }
    staleTop = staleBottom = 0;
}

}  // namespace engine
