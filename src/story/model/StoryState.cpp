#include "story/model/StoryState.h"

#include <fmt/format.h>

#include "avatar/model/CatalogueFile.h"
#include "engine/core/Fault.h"
#include "story/model/PlayerProfile.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryIndexFile.h"
#include "story/model/StoryProgress.h"

namespace quenby::GlobalVariables {
namespace {

/// Sets the mark and says whether it was missing.
bool MarkOnce(std::string_view key) {
    if (SaveManager::HasKey(key)) return false;
    SaveManager::SetInt(key, 1);
    SaveManager::Save();
    return true;
}

/// Runs once for each number of chapters, so that a story that has grown opens the chapters already earned.
void UnlockAfterFinishedChapters() {
    const int last = storyBook->numberOfStoryChapter - 1;
    if (!MarkOnce(fmt::format("chapter_{}_old", last))) return;
    for (int index = last; index >= 1; --index) {
        if (IsFinished(std::to_string(index))) storyBook->SetChapterUnlockAtIndex(index);
    }
}

}  // namespace

StoryBook& Book() {
    if (!storyBook) throw engine::Fault("no story is loaded");
    return *storyBook;
}

void LoadStoryBook() {
    storyBook = std::make_shared<StoryBook>();
    Parser::ReadXMLBook();
    try {
        Parser::ReadEditorCharacter();
    } catch (const engine::Fault& fault) {
        engine::Faults::Report("avatar catalogue", fault.what());
    }
    UnlockAfterFinishedChapters();
    RestoreProgress();
    RestoreProfile();
    strAnimActor = "none";
}

bool ShowStartLanguage() {
    return MarkOnce("isAppStarted");
}

}  // namespace quenby::GlobalVariables
