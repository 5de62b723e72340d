#pragma once

#include <string>
#include <vector>

#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"
#include "story/model/Lookup.h"

namespace quenby {

class Scroll;

/// Opens the chapter list that the `Scroll` on its object builds, and keeps the tiles' thumbnails.
class ScrollManager final : public engine::Component {
public:
    static void Describe(engine::Type<ScrollManager>& type);
    /// One that no list has named is looked for in the sheet of thumbnails, and may be empty.
    static engine::Asset<engine::Sprite> Thumbnail(const std::string& chapterName);

    /// "Chapter" is the only list.
    void OpenScroll(std::string name);
    void OpenScrollAfter(std::string name);
    template <class T>
    static std::vector<std::shared_ptr<T>> createList() {
        return {};
    }

    void SetUp() override;

private:
    engine::Routine OpenScrollAfterCorutine(std::string name);
    engine::Routine AddNativeAds();

    /// Outlives the main menu, for the end menu's tile.
    static inline TextMap<engine::Asset<engine::Sprite>> dicSpriteChapterThumb;

    std::vector<engine::Asset<engine::Sprite>> spriteChapterThumb;
    engine::Ref<Scroll> scroll;
};

}  // namespace quenby
