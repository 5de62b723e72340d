#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Texture.h"

namespace engine {

/// A baked picture with its list of sprites. The picture is decoded when it is first drawn, no larger than
/// the window needs, and is not kept in memory.
class Sheet final : public Texture {
public:
    struct Entry {
        std::string name;
        PixelRect pixels;
        Rect box;
        Edges border;
    };

    explicit Sheet(std::string_view path);
    /// Empty when there is no such sheet; a malformed one is a `Fault`.
    static Asset<Sheet> Find(std::string_view path);

    const std::vector<Entry>& Entries() const { return entries; }
    /// Whether its one sprite goes by the sheet's own path.
    bool IsSingle() const { return isSingle; }

    Picture ReadPixels() override;
    bool Request(float detail) override;
    void Decode() override;
    void Upload() override;

private:
    void ReadIndex(const std::string& text);

    std::filesystem::path pictureFile;
    std::vector<Entry> entries;
    float bakedScale = 1;
    bool isSingle = false;

    float keptDetail = 0;
    Picture decoded;
    bool isOpaque = false;
    std::string failure;
};

}  // namespace engine
