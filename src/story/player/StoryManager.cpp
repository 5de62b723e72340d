/*
 * Plays a scene from the book's cursor. StartStory works out the item's number and hands the
 * current line to Show, which sets the stage, runs the line's actions and starts its voice; Next
 * does the same with the following line. Without a line, Show opens a choice or goes on to the
 * next item. When the items run out, EndOfScene leads after a short delay to the next scene or,
 * failing that, to the end of the chapter or the story.
 */
#include "story/player/StoryManager.h"

#include <fmt/format.h>

#include "chat_content/voice/VoiceOverManager.h"
#include "engine/core/Log.h"
#include "localisation_sound/SoundManager.h"
#include "menus/panels/MenuManager.h"
#include "stage/builder/SceneCreator.h"
#include "stage/director/ActionManager.h"
#include "stage/director/ActorManager.h"
#include "stage/director/StagePaths.h"
#include "story/model/StoryProgress.h"
#include "story/model/StoryState.h"
#include "story/navigation/ScenaControler.h"
#include "story/player/TextBox.h"

namespace quenby {
namespace {

using GlobalVariables::Book;
namespace Log = engine::Log;

constexpr double voiceDelay = 0.1, sceneEndDelay = 0.2;

}  // namespace

ENGINE_COMPONENT(StoryManager);

void StoryManager::Describe(engine::Type<StoryManager>& type) {
    type.Field("choiceser", &StoryManager::choiceser)
        .Field("choiceserQuest", &StoryManager::choiceserQuest)
        .Field("choiceserClothes", &StoryManager::choiceserClothes)
        .Field("listBtnAnswers", &StoryManager::listBtnAnswers)
        .Field("listBtnAnswersQuest", &StoryManager::listBtnAnswersQuest)
        .Field("listBtnAnswersClothes", &StoryManager::listBtnAnswersClothes)
        .Operation("WaitForSaveManager", &StoryManager::WaitForSaveManager)
        .Operation("ResetStory", &StoryManager::ResetStory)
        .Operation("SayCurrentLine", &StoryManager::SayCurrentLine)
        .Operation("ChoseAnswer", &StoryManager::ChoseAnswer)
        .Operation("ChoseAnswerQuest", &StoryManager::ChoseAnswerQuest)
        .Operation("ChoseAnswerClothes", &StoryManager::ChoseAnswerClothes)
        .Operation("ConfirmClothes", &StoryManager::ConfirmClothes)
        .Operation("ConfirmChoseAnswer", &StoryManager::ConfirmChoseAnswer)
        .Operation("BallAnimation", &StoryManager::BallAnimation)
        .Operation("BallSetActive", &StoryManager::BallSetActive);
}

void StoryManager::SetUp() {
    _menuManager = MenuManager::OfScreen();
    _actorManager = engine::FindComponent<ActorManager>(Stage::hub);
    _actionManager = engine::FindComponent<ActionManager>(Stage::hub);
    _blackCoverChoiceser = Stage::Require("Talk/BlackCoverChoiceser");
    actorText = Stage::Require("Talk/Actor_Text");
    // The plain panel's holder serves until OpenChoice points this at the panel it opens.
    choiceserTextHolder = Stage::Require(*choiceser, "TextHolder/PositionTexBox");
    // The last gameplay screen may have been left at an open choice.
    GlobalVariables::isChoserAnima = 0;
}

void StoryManager::Start() {
    const auto scene = Book().GetCurrentScene();
    SceneCreator::instance->CreateScene(scene ? scene->nameScene : "");
}

void StoryManager::StartStory() {
    const auto line = Book().GetCurrentLine();
    NumberCurrentItem();
    if (!line && IsChoice(Book().GetCurrentType())) StartRoutine(SayLine(0));
    Show(line);
}

/// Neither the number nor the offset is saved, so both are found again from the scene's file.
void StoryManager::NumberCurrentItem() {
    const auto item = Book().GetCurrentStoryItem();
    Book().offset = 0;
    if (const auto choice = std::dynamic_pointer_cast<Choices>(item)) {
        // The question's text finds the number of the choice first, because NumberResponse counts
        // on from there.
        Book().GenerateRealStoryItemNum(choice->question->textLine);
        if (choice->GetAnswerSelected()) NumberResponse(choice->GetAnswerIndex());
    }
    // A current line settles the number by its own text. When the cursor is past an item's lines,
    // the last line's text stands in for it; in other cases the number is left as it is.
    if (const auto line = Book().GetCurrentLine()) return Book().GenerateRealStoryItemNum(line->textLine);
    const auto lines = std::dynamic_pointer_cast<StoryLine>(item);
    if (lines && !lines->listLines.empty())
        Book().GenerateRealStoryItemNum(lines->listLines.back()->textLine);
}

void StoryManager::ResetStory() {
    GlobalVariables::ResetStory();
    StartStory();
}

void StoryManager::Show(std::shared_ptr<Line> line) {
    if (line) {
        // An action may move the cursor on (the editor resumes at the next line), so the voice is found
        // first.
        std::string voice = GetCurrentLine();
        _textBox->ShowLine(line);
        _actorManager->SetActor(*line);
        _actionManager->DoActions(line->actions);
        if (const auto next = Book().PeekNextLine()) Foresee(*next);
        return StartRoutine(Say(std::move(voice)));
    }
    switch (Book().GetCurrentType()) {
        case StoryItemType::Choices:
            return ShowChoiceser();
        case StoryItemType::ChoicesQuest:
            return ShowChoiceserQuests();
        case StoryItemType::ChoicesHairClothes:
            return ShowChoiceserClothes();
        default:
            // The next item goes through Show again, so items without lines are passed over until
            // one has a line or opens a choice, or until none is left and the scene ends.
            return Book().GetNextStoryItem() ? Show(Book().GetCurrentLine()) : EndOfScene();
    }
}

void StoryManager::Next() {
    Show(Book().GetNextLine());
}

bool StoryManager::IsLeaving() const {
    return ScenaControler::OfScreen()->IsLeaving();
}

std::string StoryManager::VoiceKey(int line) const {
    return fmt::format("{}-{}-{}-{}", Book().GetCurrentNumOfChapter(), Book().GetCurrentScene()->nameScene,
                       Book().GetRealNumberOfStoryItem(), line);
}

std::string StoryManager::GetCurrentLine() const {
    return VoiceKey(Book().GetCurrentNumOfLine());
}

engine::Routine StoryManager::SayLine() {
    return SayLine(Book().GetCurrentNumOfLine());
}

engine::Routine StoryManager::SayLine(int line) {
    return Say(VoiceKey(line));
}

engine::Routine StoryManager::Say(std::string key) {
    // Without a manager the clip is null, which also drops the previous line's clip, and this line
    // stays silent.
    currClip = VoiceOverManager::instance ? VoiceOverManager::instance->ClipOf(key) : nullptr;
    co_await engine::Seconds(voiceDelay);
    if (currClip) SoundManager::SayLine(currClip);
    ++currLine;
}

void StoryManager::SayCurrentLine() {
    SoundManager::SayCurrentLine();
}

void StoryManager::EndOfScene() {
    _textBox->Clear();
    _actorManager->CloseAll();
    // Further calls during the delay schedule nothing, because the flag stays set until
    // WaitForSaveManager clears it.
    if (!std::exchange(isSceneEnding, true)) Invoke("WaitForSaveManager", sceneEndDelay);
}

/// The position is about to be saved, and one past the scene's last item would replay the scene.
void StoryManager::OnFocus(bool focused) {
    if (focused || !isSceneEnding) return;
    // The pending call is cancelled first; otherwise it would run as well and move the book on by
    // a second scene.
    CancelInvoke("WaitForSaveManager");
    WaitForSaveManager();
}

void StoryManager::WaitForSaveManager() {
    isSceneEnding = false;
    const auto next = Book().GetNextScene();
    if (!next) {
        Log::Error("StoryManager: WaitForSaveManager: Nema scene!");
        return EndOfChapter();
    }
    Log::Info("StoryManager: WaitForSaveManager: Dobili smo scenu: " + next->nameScene);
    // Whoever has just asked for another screen gets there, and comes back to the next scene.
    if (IsLeaving()) return GlobalVariables::SaveCurrentProgress();
    ScenaControler::OfScreen()->GoToNextScene();
}

void StoryManager::EndOfChapter() {
    const auto next = Book().GetNextChapter();
    if (!next) {
        Log::Info("StoryManager: EndOfChapter: Kraj price!");
        return EndOfStory();
    }
    Log::Info("StoryManager: EndOfChapter: Sledeci chapter: " + next->name);
    // Finding a next chapter does not start it: the end menu comes first, where that chapter is
    // offered.
    ScenaControler::OfScreen()->GoToEndMenu();
}

void StoryManager::EndOfStory() {
    // Only on the main menu does reaching the end reset the story and carry on; elsewhere the
    // player is sent to the end menu and the story is not reset here.
    if (engine::Screens::Active().name != "MainMenu") return ScenaControler::OfScreen()->GoToEndMenu();
    GlobalVariables::ResetStory();
    ScenaControler::OfScreen()->GoToNextScene();
}

}  // namespace quenby
