/*
 * Carries a page from its file to a GPU image, resampling it to the kept size in strips that the
 * caller asks for until `IsDone`.
 */
#include "engine/render/SheetLoad.h"

#include <algorithm>

#include "engine/render/Pixels.h"

namespace engine {
namespace {

constexpr int rowsInStrip = 16;

}  // namespace

SheetLoad::SheetLoad(const PixelFile::Source& source, glm::ivec2 keptSize)
    : file(source),
      resampler(source.size, keptSize),
      size(keptSize),
      bakedPixelsPerRow(source.size.x * source.size.y / keptSize.y) {
    image.Create(size.x, size.y, GpuImage::Format::Rgba);
}

int SheetLoad::AddStrip() {
    // The last strip may be shorter: 40 rows go as 16, 16 and 8.
    const int rows = std::min(rowsInStrip, size.y - nextRow), rowBytes = 4 * size.x;
    const RowResampler::Source rowAt = [this](int y) { return file.Row(y); };
    strip.resize(rows * rowBytes);
    for (int row = 0; row < rows; ++row) resampler.MakeRow(nextRow + row, rowAt, &strip[row * rowBytes]);
    isOpaque = isOpaque && Pixels::IsOpaque(strip);
    image.Write({0, nextRow, size.x, rows}, strip.data(), isOpaque);
    nextRow += rows;
    if (IsDone() && isOpaque) image.MarkOpaque();
    // Counted in the file's pixels: a page of 2000 by 1000 kept at 500 rows costs 4000 for each
    // row made.
    return rows * bakedPixelsPerRow;
}

}  // namespace engine
