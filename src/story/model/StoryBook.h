#pragma once

#include "avatar/model/AvatarCatalogue.h"
#include "story/model/ActorData.h"
#include "story/model/Choices.h"
#include "story/model/StoryChapter.h"

namespace quenby {

/// The whole story, with the cursor that says where the player is in it. What it hands out is shared, so it
/// stays valid when the book is replaced or its items are cleared. A position that does not exist gives
/// nothing.
class StoryBook : public AvatarCatalogue {
public:
    std::shared_ptr<StoryChapter> GetCurrentChapter() const;
    std::shared_ptr<StoryScene> GetCurrentScene();
    std::shared_ptr<StoryItem> GetCurrentStoryItem();
    /// `Response` for a choice that is answered, and `TheEnd` past the scene's last item.
    StoryItemType GetCurrentType();
    std::shared_ptr<Line> GetCurrentLine();
    /// These two and `SetAnswer` are a `Fault` unless the current item is a choice.
    std::vector<std::shared_ptr<Answer>> GetListAnswer();
    std::shared_ptr<Line> GetCurrentQuestion();
    std::shared_ptr<ActorData> GetActorData(std::string_view name) const {
        return EntryOf(dicActorsData, name);
    }

    /// The number of chapters once the story is over. Any other index outside the chapters resets the story.
    int GetCurrentNumOfChapter();
    int GetCurrentNumOfScene() const { return currentScene; }
    int GetCurrentNumOfStoryItem() const { return currentStoryItem; }
    int GetRealNumberOfStoryItem() const { return realStoryItemNumber; }
    int GetCurrentNumOfLine() const { return currentLine; }
    int GetCurrentAnswerIndex() const { return currentAnswerIndex; }
    void SetCurrentChapter(int index) { currentChapter = index; }
    void SetCurrentScene(int index) { currentScene = index; }
    void SetCurrentStoryItem(int index) { currentStoryItem = index; }
    void SetCurrentLine(int index) { currentLine = index; }
    void SetCurrentAnswerIndex(int index) { currentAnswerIndex = index; }
    void IncrementRealNumberOfStoryItem(int steps) { realStoryItemNumber += steps; }

    std::shared_ptr<Line> GetNextLine();
    /// The line that follows the current one, in its item or at the start of the next, as far as it is known
    /// before an answer is taken. The cursor stays where it is.
    std::shared_ptr<Line> PeekNextLine();
    std::shared_ptr<StoryItem> GetNextStoryItem();
    /// Takes an answer of the current choice, and gives its actions for the caller to run.
    std::vector<ActionStory> SetAnswer(int index);
    std::shared_ptr<StoryScene> GetNextScene();
    std::shared_ptr<StoryChapter> GetNextChapter();
    /// Scene 0 stands for the chapter's start, which may lie elsewhere.
    void CheckStartScene();
    /// Numbers the current item by the place of that text in the scene's file.
    void GenerateRealStoryItemNum(std::string_view line);
    /// Moves a cursor whose chapter or scene does not exist to the start of the nearest thing that does.
    void MendPosition();

    /// Reads the scene's items. A cursor that does not fit them goes to the scene's start.
    void ReadCurrentScene();
    void ClearAllStoryItems();
    /// The name of the first chapter that has that scene, or the empty text.
    std::string GetChapterForScene(std::string_view name) const;

    /// These save the status too.
    void SetChapterStatus(int index, ChapterStatus status);
    void SetChapterUnlockAtIndex(int index) { SetChapterStatus(index, ChapterStatus::Unlock); }
    /// Leaves the first chapter alone.
    void SetChapterUnlock(const std::shared_ptr<StoryChapter>& chapter);
    /// Changes only a locked chapter.
    void SetChapterFreeToUnlock(int index);

    std::vector<std::shared_ptr<StoryChapter>> listChapter;
    TextMap<std::shared_ptr<ActorData>> dicActorsData;
    /// When not 0, what the next move to an item adds to the item's number in place of 1.
    int offset = 0;
    /// Without the promotions and the "End" entries.
    int numberOfStoryChapter = 0;

private:
    std::shared_ptr<Choices> CurrentChoice();
    bool IsChapterIndexValid() const;
    bool FitsScene(const StoryScene& scene) const;
    void RewindScene();
    void RestartAt(int chapter, int scene);

    int currentChapter = 0;
    int currentScene = 0;
    int currentStoryItem = 0;
    int currentLine = 0;
    /// The item's place among all items of the scene's file, responses included. Voice-over is keyed by it.
    int realStoryItemNumber = 0;
    int currentAnswerIndex = -1;
};

}  // namespace quenby
