/*
 * Keeps the reader's position in the story and turns it into the chapter, scene, item or line that
 * it points at. The lookups build on one another, from chapter to scene to item to line, and a
 * null at one level ends the chain, while CurrentChoice throws instead. Reading may also change
 * the position, as when scene 0 gives way to the start scene. A restored position is checked in
 * two stages: MendPosition tests the chapter and scene, and ReadCurrentScene tests the item and
 * answer once the scene's file is read.
 */
#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "story/model/NextSceneRules.h"
#include "story/model/PricedAnswers.h"
#include "story/model/SceneFile.h"
#include "story/model/StoryBook.h"
#include "story/model/StoryProgress.h"

namespace quenby {
namespace {

namespace Log = engine::Log;

constexpr std::string_view DataClass = "DataClass: ";

/// Nothing for a choice not yet answered past its question.
std::shared_ptr<Line> LineOf(const std::shared_ptr<StoryItem>& item, int index) {
    // Once a choice is answered, index 0 is the first line of the response and no longer the
    // question, which is why SetAnswer puts currentLine back to 0.
    if (const auto choice = std::dynamic_pointer_cast<Choices>(item)) {
        if (choice->GetAnswerSelected()) return EntryAt(choice->GetResponse()->listLines, index);
        return index == 0 ? choice->question : nullptr;
    }
    const auto lines = std::dynamic_pointer_cast<StoryLine>(item);
    return lines ? EntryAt(lines->listLines, index) : nullptr;
}

}  // namespace

std::shared_ptr<StoryChapter> StoryBook::GetCurrentChapter() const {
    auto chapter = EntryAt(listChapter, currentChapter);
    if (!chapter) Log::Error("currentChapter < listChapter.Count");
    return chapter;
}

std::shared_ptr<StoryScene> StoryBook::GetCurrentScene() {
    const auto chapter = GetCurrentChapter();
    if (!chapter) {
        Log::Info(fmt::format("{}GetCurrentScene: Ne postoji sledeci chapter", DataClass));
        return nullptr;
    }
    // Has to come before the lookup, since it may replace currentScene.
    CheckStartScene();
    auto scene = EntryAt(chapter->listStoryScene, currentScene);
    if (!scene) {
        Log::Error(
            fmt::format("{}GetCurrentScene: Trazi se index scene:{}| Postoji samo: {} scena u chapteru",
                        DataClass, currentScene, chapter->listStoryScene.size()));
    }
    return scene;
}

std::shared_ptr<StoryItem> StoryBook::GetCurrentStoryItem() {
    const auto scene = GetCurrentScene();
    if (!scene) return nullptr;
    auto item = EntryAt(scene->listStoryItems, currentStoryItem);
    if (!item) Log::Info("currentStoryItem >= tempScene.listStoryItems.Count");
    return item;
}

StoryItemType StoryBook::GetCurrentType() {
    const auto item = GetCurrentStoryItem();
    if (!item) return StoryItemType::TheEnd;
    const auto choice = std::dynamic_pointer_cast<Choices>(item);
    return choice && choice->GetAnswerSelected() ? StoryItemType::Response : item->type;
}

std::shared_ptr<Line> StoryBook::GetCurrentLine() {
    const auto item = GetCurrentStoryItem();
    if (!item) return nullptr;
    // An answer index has meaning only on a choice or a response, so it is dropped here before it
    // can be saved with another kind of item.
    if (!std::dynamic_pointer_cast<Choices>(item) && item->type != StoryItemType::Response)
        currentAnswerIndex = -1;
    return LineOf(item, currentLine);
}

std::vector<std::shared_ptr<Answer>> StoryBook::GetListAnswer() {
    return CurrentChoice()->listAnswers;
}

std::shared_ptr<Line> StoryBook::GetCurrentQuestion() {
    return CurrentChoice()->question;
}

int StoryBook::GetCurrentNumOfChapter() {
    // Index 0 is valid even in an empty book, so the save inside ResetStory, which calls this
    // method again, does not reset a second time.
    if (!IsChapterIndexValid()) GlobalVariables::ResetStory();
    return currentChapter;
}

std::shared_ptr<Line> StoryBook::GetNextLine() {
    ++currentLine;
    return GetCurrentLine();
}

std::shared_ptr<Line> StoryBook::PeekNextLine() {
    const auto scene = GetCurrentScene();
    if (!scene) return nullptr;
    const auto item = EntryAt(scene->listStoryItems, currentStoryItem);
    // After a question comes the answer's response, which is not known yet.
    const auto choice = std::dynamic_pointer_cast<Choices>(item);
    if (choice && !choice->GetAnswerSelected()) return nullptr;
    if (auto line = LineOf(item, currentLine + 1)) return line;
    return LineOf(EntryAt(scene->listStoryItems, currentStoryItem + 1), 0);
}

std::shared_ptr<StoryItem> StoryBook::GetNextStoryItem() {
    ++currentStoryItem;
    currentLine = 0;
    currentAnswerIndex = -1;
    // A nonzero offset replaces the usual step of 1 for a single move: from 4, an offset of 3
    // gives 7, and the move after it gives 8.
    realStoryItemNumber += offset != 0 ? offset : 1;
    offset = 0;
    return GetCurrentStoryItem();
}

std::vector<ActionStory> StoryBook::SetAnswer(int index) {
    const auto choice = CurrentChoice();
    choice->SetAnswer(index);
    currentAnswerIndex = index;
    currentLine = 0;
    return choice->GetAnswerSelected()->actions;
}

std::shared_ptr<StoryScene> StoryBook::GetNextScene() {
    RewindScene();
    // RewindScene leaves currentScene alone, so it still holds the scene just ended while the next
    // one is worked out.
    currentScene = GlobalVariables::GetNextScene();
    Log::Info(fmt::format("{}GetNextScene: Dobili smo index scene: {}", DataClass, currentScene));
    return GetCurrentScene();
}

std::shared_ptr<StoryChapter> StoryBook::GetNextChapter() {
    RewindScene();
    currentScene = 0;
    // This may step one past the last chapter: with five chapters, 4 becomes 5, and the chapter
    // returned is null.
    ++currentChapter;
    return GetCurrentChapter();
}

void StoryBook::CheckStartScene() {
    if (currentScene == 0) currentScene = GlobalVariables::GetStartScene();
}

void StoryBook::GenerateRealStoryItemNum(std::string_view line) {
    realStoryItemNumber = Parser::CountStoryItemsTo(line);
}

void StoryBook::MendPosition() {
    if (!IsChapterIndexValid()) return RestartAt(0, 0);
    const auto chapter = EntryAt(listChapter, currentChapter);
    // Scene 0 passes without a lookup because CheckStartScene settles it later. A story played to
    // its end, with the chapter index equal to the number of chapters and scene 0, therefore keeps
    // its place.
    const bool hasScene = currentScene == 0 || (chapter && EntryAt(chapter->listStoryScene, currentScene));
    if (!hasScene) return RestartAt(currentChapter, 0);
    if (currentStoryItem < 0 || currentLine < 0 || currentAnswerIndex < -1)
        RestartAt(currentChapter, currentScene);
}

void StoryBook::ReadCurrentScene() {
    const auto scene = GetCurrentScene();
    if (!scene) return Log::Error("THE END OF STORY!!!!");
    Parser::ReadXMLScene(*scene);
    // A scene with no items gives nothing to compare with, so the position is kept as it is.
    if (!scene->listStoryItems.empty() && !FitsScene(*scene)) RestartAt(currentChapter, currentScene);
}

std::shared_ptr<Choices> StoryBook::CurrentChoice() {
    auto choice = std::dynamic_pointer_cast<Choices>(GetCurrentStoryItem());
    if (!choice) throw engine::Fault("the current story item is not a choice");
    return choice;
}

bool StoryBook::IsChapterIndexValid() const {
    // The upper bound is inclusive, as the index just past the last chapter means that the story
    // is over.
    return currentChapter >= 0 && currentChapter <= std::ssize(listChapter);
}

/// A line past the end of an item's lines is no fault: the story goes on from the next item.
bool StoryBook::FitsScene(const StoryScene& scene) const {
    const auto item = EntryAt(scene.listStoryItems, currentStoryItem);
    if (const auto choice = std::dynamic_pointer_cast<Choices>(item)) {
        if (currentAnswerIndex == -1) return currentLine == 0 || currentLine == 1;
        if (!EntryAt(choice->listAnswers, currentAnswerIndex)) return false;
    }
    return item && currentLine >= 0;
}

void StoryBook::RewindScene() {
    currentStoryItem = currentLine = realStoryItemNumber = 0;
    currentAnswerIndex = -1;
}

void StoryBook::RestartAt(int chapter, int scene) {
    // Logged first, while the fields still hold the position that did not fit.
    Log::Warning(fmt::format("The story has no chapter {}, scene {}, item {}, answer {}, line {}",
                             currentChapter, currentScene, currentStoryItem, currentAnswerIndex,
                             currentLine));
    currentChapter = chapter;
    currentScene = scene;
    RewindScene();
    PricedAnswers::Clear();
}

}  // namespace quenby
