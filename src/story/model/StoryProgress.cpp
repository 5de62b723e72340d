/*
 * Saves and restores the cursor of the loaded book, and keeps chapter states, finished marks and
 * branches under keys made from an index or a name. The position is written and read through one
 * table, so both directions use the same keys in the same order. Restoring sets the raw values
 * first and lets the book mend them afterwards. Where a branch was written is held in memory only,
 * beside the saved value.
 */
#include "story/model/StoryProgress.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "story/model/PricedAnswers.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryState.h"

namespace quenby::GlobalVariables {
namespace {

// Ties a saved key to its getter and setter. The getter takes the book as non-const because asking
// for the chapter may reset the story.
struct CursorKey {
    std::string_view key;
    int (*get)(StoryBook&);
    void (StoryBook::*set)(int);
};

/// The chapter comes first, since asking for it may reset the others.
constexpr CursorKey cursorKeys[] = {
    {"currentChapter", [](StoryBook& book) { return book.GetCurrentNumOfChapter(); },
     &StoryBook::SetCurrentChapter},
    {"currentScene", [](StoryBook& book) { return book.GetCurrentNumOfScene(); },
     &StoryBook::SetCurrentScene},
    {"currentStoryItem", [](StoryBook& book) { return book.GetCurrentNumOfStoryItem(); },
     &StoryBook::SetCurrentStoryItem},
    {"currentAnswer", [](StoryBook& book) { return book.GetCurrentAnswerIndex(); },
     &StoryBook::SetCurrentAnswerIndex},
    {"currentLine", [](StoryBook& book) { return book.GetCurrentNumOfLine(); }, &StoryBook::SetCurrentLine},
};

std::string StatusKey(int index) {
    return fmt::format("ChapterStatus_{}", index);
}

std::string FinishedKey(std::string_view chapterName) {
    return fmt::format("Finished_{}", chapterName);
}

std::string BranchKey(std::string_view nameScene) {
    return fmt::format("NextScene_{}", nameScene);
}

struct WrittenBranch {
    std::string value;
    engine::Place place;
};

/// By scene; a branch saved in an earlier run has no place here.
TextMap<WrittenBranch>& BranchPlaces() {
    static TextMap<WrittenBranch> places;
    return places;
}

}  // namespace

void MoveStoryTo(int chapter, int scene) {
    StoryBook& book = Book();
    book.SetCurrentChapter(chapter);
    book.SetCurrentScene(scene);
    book.SetCurrentStoryItem(0);
    book.SetCurrentAnswerIndex(-1);
    book.SetCurrentLine(0);
    PricedAnswers::Clear();
    // Comes last, so that what is saved is the whole new position and not a mix with the old one.
    SaveCurrentProgress();
}

void ResetStory() {
    MoveStoryTo(0, 0);
}

void SaveCurrentProgress() {
    if (!storyBook) return;
    std::string position = "Saved position:";
    // If the chapter is out of range, its getter resets and saves the story in a nested call. The
    // other values are read after that, so this loop writes the reset position too.
    for (const CursorKey& cursor : cursorKeys) {
        const int value = cursor.get(*storyBook);
        SaveManager::SetInt(cursor.key, value);
        position += fmt::format(" {}={}", cursor.key, value);
    }
    SaveManager::Save();
    engine::Log::Info(position);
}

void RestoreProgress() {
    if (!SaveManager::HasKey("currentScene")) return ResetStory();
    for (const CursorKey& cursor : cursorKeys) (Book().*cursor.set)(SaveManager::GetInt(cursor.key));
    // The setters run one by one on values that may no longer suit the story, so the check waits
    // until all of them are in place.
    Book().MendPosition();
}

void SetChapterStory(int index) {
    // Naming the current chapter again changes nothing, which is what lets it resume.
    if (index != Book().GetCurrentNumOfChapter()) MoveStoryTo(index, 0);
}

void SetChapterStatus(int index, ChapterStatus status) {
    SaveManager::SetInt(StatusKey(index), static_cast<int>(status));
    SaveManager::Save();
}

int GetChapterStatus(int index) {
    return SaveManager::GetInt(StatusKey(index), -1);
}

void SetFinished(std::string_view chapterName) {
    SaveManager::SetString(FinishedKey(chapterName), "End");
    SaveManager::Save();
}

bool IsFinished(std::string_view chapterName) {
    // Only the presence of the key counts; the text stored under it is not read.
    return SaveManager::HasKey(FinishedKey(chapterName));
}

int GetLastFinishedChapter() {
    const auto& chapters = Book().listChapter;
    // The first unfinished chapter ends the count: with the first, second and fourth finished, the
    // result is 2.
    return static_cast<int>(std::ranges::find_if_not(chapters, IsFinished, &StoryChapter::name) -
                            chapters.begin());
}

int GetLastUnlockSceneIndex() {
    const auto& chapters = Book().listChapter;
    for (int index = 0; index < std::ssize(chapters); ++index) {
        const ChapterStatus state = chapters[index]->state;
        // The chapter before the closed one is the answer: a Lock at index 2 gives 1, and a Lock
        // at index 0 still gives 0.
        if (state == ChapterStatus::Lock || state == ChapterStatus::End) return std::max(index - 1, 0);
        if (state == ChapterStatus::FreeToUnlock) return index;
    }
    // Reached when no chapter stops the run; an empty book gives -1.
    return static_cast<int>(chapters.size()) - 1;
}

void SetNextScene(std::string_view target, engine::Place place) {
    const auto scene = Book().GetCurrentScene();
    // Thrown before anything is stored, as the key is made from the current scene's name.
    if (!scene) throw engine::Fault(fmt::format("there is no current scene to lead to \"{}\"", target));
    SaveManager::SetString(BranchKey(scene->nameScene), target);
    SaveManager::Save();
    BranchPlaces()[scene->nameScene] = {std::string(target), place};
}

std::optional<engine::Place> PlaceOfBranch(std::string_view nameScene, std::string_view value) {
    const auto written = BranchPlaces().find(nameScene);
    // The remembered place counts only if it belongs to the value asked for. After "7" was
    // written, asking about "4" finds nothing, and neither does a branch set without a place.
    if (written == BranchPlaces().end() || written->second.value != value ||
        written->second.place.file.empty())
        return std::nullopt;
    return written->second.place;
}

std::optional<std::string> GetBranch(std::string_view nameScene) {
    const std::string key = BranchKey(nameScene);
    // Asking for the key first keeps a scene without a branch apart from one whose saved text is
    // empty.
    return SaveManager::HasKey(key) ? std::optional(SaveManager::GetString(key)) : std::nullopt;
}

void DeleteBranch(std::string_view nameScene) {
    SaveManager::DeleteKey(BranchKey(nameScene));
}

void DeleteFinished(std::string_view chapterName) {
    SaveManager::DeleteKey(FinishedKey(chapterName));
}

}  // namespace quenby::GlobalVariables
