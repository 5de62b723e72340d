#pragma once

#include "engine/render/GpuImage.h"
#include "engine/render/PixelFile.h"
#include "engine/render/RowResampler.h"

namespace engine {

/// A page's pixels on their way from the file to the graphics device, a strip at a time.
class SheetLoad {
public:
    SheetLoad(const PixelFile::Source& source, glm::ivec2 keptSize);

    bool IsDone() const { return nextRow == size.y; }
    /// Answers the work that it took, in pixels. A damaged file is a `Fault`.
    int AddStrip();
    GpuImage& Image() { return image; }

private:
    PixelFile file;
    RowResampler resampler;
    glm::ivec2 size;
    int bakedPixelsPerRow;
    int nextRow = 0;
    bool isOpaque = true;
    std::vector<std::uint8_t> strip;
    GpuImage image;
};

}  // namespace engine
