/*
 * Opens the chapter list, at once or after a delay, and supplies thumbnails by chapter name.
 * `OpenScroll` takes the book's chapters without the end entry, has `Scroll` build their tiles and
 * then scrolls to the current one. During that build the tiles ask `Thumbnail` for their pictures.
 */
#include "menus/chapters/ScrollManager.h"

#include "engine/core/Log.h"
#include "menus/chapters/ChapterActions.h"
#include "menus/chapters/Scroll.h"
#include "story/model/GeneralGlobalVariables.h"
#include "story/model/StoryState.h"

namespace quenby {

ENGINE_COMPONENT(ScrollManager);

void ScrollManager::Describe(engine::Type<ScrollManager>& type) {
    type.Field("spriteChapterThumb", &ScrollManager::spriteChapterThumb)
        .Operation("OpenScroll", &ScrollManager::OpenScroll)
        .Operation("OpenScrollAfter", &ScrollManager::OpenScrollAfter);
}

engine::Asset<engine::Sprite> ScrollManager::Thumbnail(const std::string& chapterName) {
    const std::string name = "chapter_" + chapterName;
    // A sprite listed on the component wins; the lookup by path serves names that the list lacks.
    if (auto listed = EntryOf(dicSpriteChapterThumb, name)) return listed;
    return engine::Sprite::Find("Texture/Chapters/Thumbnails/" + name);
}

void ScrollManager::SetUp() {
    scroll = GetComponent<Scroll>();
    dicSpriteChapterThumb = ChapterActions::ByName(spriteChapterThumb);
}

void ScrollManager::OpenScroll(std::string name) {
    if (name != "Chapter") return engine::Log::Error("Pozvana je kategorija sa razlicitim imenom: - " + name);
    // A list that has never been shown is built when it first is.
    if (!scroll) return;
    // This is a copy of the list, so removing entries leaves the book's own list intact. The
    // chapter records themselves are still shared.
    auto records = GlobalVariables::Book().listChapter;
    std::erase_if(records, [](const auto& chapter) { return chapter->state == ChapterStatus::End; });
    const auto tiles = scroll->AddList(Scroll::chapterTile, records);
    StartRoutine(AddNativeAds());
    scroll->ScrollToLast(tiles);
}

void ScrollManager::OpenScrollAfter(std::string name) {
    // A new request cancels the one still waiting, so several in quick succession build the list
    // once, after the last.
    StopRoutine("OpenScrollAfterCorutine");
    StartRoutine("OpenScrollAfterCorutine", OpenScrollAfterCorutine(std::move(name)));
}

engine::Routine ScrollManager::OpenScrollAfterCorutine(std::string name) {
    co_await engine::Seconds(GeneralGlobalVariables::timeForScrollRefresh);
    OpenScroll(name);
}

engine::Routine ScrollManager::AddNativeAds() {
    co_await engine::NextFrame();
}

}  // namespace quenby
