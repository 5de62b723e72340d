/*
 * Streams zstd-packed pixels out of a file from a given offset, unpacking just as much as the next
 * row needs. Each new row is written over the last one, so a pointer from Row is good only until a
 * later row is read.
 */
#include "engine/render/PixelFile.h"

#include <fmt/format.h>
#include <zstd.h>

#include "engine/core/Fault.h"

namespace engine {

PixelFile::PixelFile(const Source& source)
    : path(source.file),
      file(path, std::ios::binary),
      unpacker(ZSTD_createDCtx(), ZSTD_freeDCtx),
      packed(ZSTD_DStreamInSize()),
      row(std::size_t{4} * source.size.x) {
    file.seekg(source.offset);
}

const std::uint8_t* PixelFile::Row(int y) {
    for (; rowsRead <= y; ++rowsRead) ReadNextRow();
    return row.data();
}

void PixelFile::ReadNextRow() {
    ZSTD_outBuffer out{row.data(), row.size(), 0};
    while (out.pos < out.size) {
        // Input left over from the row before is used up before more is read.
        if (packedUsed == packedSize) {
            packedSize = file.read(packed.data(), std::ssize(packed)).gcount();
            packedUsed = 0;
        }
        ZSTD_inBuffer in{packed.data(), packedSize, packedUsed};
        const bool failed = ZSTD_isError(ZSTD_decompressStream(unpacker.get(), &out, &in));
        // At the end of the file the unpacker may still hold output, so an empty read is a fault
        // only while the row is unfilled.
        if (failed || (packedSize == 0 && out.pos < out.size))
            throw Fault(fmt::format("{}: not a readable picture", path.string()));
        packedUsed = in.pos;
    }
}

}  // namespace engine
