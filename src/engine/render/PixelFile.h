#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <vector>

#include "engine/core/Math.h"

struct ZSTD_DCtx_s;

namespace engine {

/// Reads a page's baked pixels from the top down, holding only a few rows at a time.
class PixelFile {
public:
    struct Source {
        std::filesystem::path file;
        std::streamoff offset;
        glm::ivec2 size;
    };

    explicit PixelFile(const Source& source);

    /// Premultiplied. `y` may not be less than the last time. A damaged or short file is a `Fault`.
    const std::uint8_t* Row(int y);

private:
    void ReadNextRow();

    std::filesystem::path path;
    std::ifstream file;
    std::unique_ptr<ZSTD_DCtx_s, std::size_t (*)(ZSTD_DCtx_s*)> unpacker;
    std::vector<char> packed;
    std::size_t packedSize = 0, packedUsed = 0;
    std::vector<std::uint8_t> row;
    int rowsRead = 0;
};

}  // namespace engine
