#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/render/PixelFile.h"
#include "engine/render/Texture.h"

namespace engine {

/// A baked drawing: its list of sprites, and the pages that hold their pixels.
class Sheet : public std::enable_shared_from_this<Sheet> {
public:
    struct Entry {
        std::string name;
        int page;
        PixelRect pixels;
        Rect box;
        Edges border;
        /// The part of `pixels` that shows anything, with a clear margin; all of them unless the index says.
        PixelRect content;
    };

    explicit Sheet(std::string_view path);
    /// Empty when there is no such sheet; a malformed one is a `Fault`.
    static Asset<Sheet> Find(std::string_view path);

    const std::vector<Entry>& Entries() const { return entries; }
    /// Whether its one sprite goes by the sheet's own path.
    bool IsSingle() const { return isSingle; }
    /// Baked pixels to one interface pixel.
    float Scale() const { return scale; }
    Asset<Texture> PageOf(const Entry& entry);

private:
    struct Page {
        PixelFile::Source source;
        std::weak_ptr<Texture> texture;
    };

    void ReadIndex(const std::string& text, const std::filesystem::path& pixelFile);

    std::vector<Entry> entries;
    std::vector<Page> pages;
    float scale = 1;
    bool isSingle = false;
};

}  // namespace engine
