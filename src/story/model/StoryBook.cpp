/*
 * Searches the chapters and changes their status, in memory and in the save together. The status
 * methods meet in `SetChapterStatus`, which checks the index for them.
 */
#include "story/model/StoryBook.h"

#include <algorithm>

#include "story/model/StoryProgress.h"

namespace quenby {

void StoryBook::ClearAllStoryItems() {
    for (const auto& chapter : listChapter) {
        for (const auto& scene : chapter->listStoryScene) scene->listStoryItems.clear();
    }
}

std::string StoryBook::GetChapterForScene(std::string_view name) const {
    for (const auto& chapter : listChapter) {
        // `IndexOfScene` answers a missing scene with an index past the list, so only a smaller
        // one is a find.
        if (chapter->IndexOfScene(name) < std::ssize(chapter->listStoryScene)) return chapter->name;
    }
    return {};
}

void StoryBook::SetChapterStatus(int index, ChapterStatus status) {
    const auto chapter = EntryAt(listChapter, index);
    if (!chapter) return;
    chapter->state = status;
    GlobalVariables::SetChapterStatus(index, status);
}

void StoryBook::SetChapterUnlock(const std::shared_ptr<StoryChapter>& chapter) {
    const auto position = std::ranges::find(listChapter, chapter) - listChapter.begin();
    // Position 0 is the first chapter. A chapter that is not in the book gives the list's size,
    // which `SetChapterStatus` ignores.
    if (position > 0) SetChapterUnlockAtIndex(static_cast<int>(position));
}

void StoryBook::SetChapterFreeToUnlock(int index) {
    const auto chapter = EntryAt(listChapter, index);
    if (chapter && chapter->state == ChapterStatus::Lock)
        SetChapterStatus(index, ChapterStatus::FreeToUnlock);
}

}  // namespace quenby
