#pragma once

#include <optional>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"
#include "story/model/StoryItem.h"

namespace quenby {

class ActionManager;
class ActorManager;
class MenuManager;
class TextBox;

/// Plays the current scene on the gameplay screen, a line at a time, and moves on to the next scene.
class StoryManager final : public engine::Component {
public:
    using Object = engine::Ref<engine::Object>;
    /// The kinds of choice panel.
    enum Kind { Plain, Quest, Clothes };

    static void Describe(engine::Type<StoryManager>& type);

    /// Starts or resumes at the cursor.
    void StartStory();
    void ResetStory();
    /// Without a line, opens the choice or goes on to the next item.
    void Show(std::shared_ptr<Line> line);
    void Next();
    void EndOfScene();
    void WaitForSaveManager();
    void EndOfChapter();
    void EndOfStory();
    /// The transition cover is closing, so the story must stay where it was saved.
    bool IsLeaving() const;

    /// Plays the voice of the current line, or of that line of the current item.
    engine::Routine SayLine();
    engine::Routine SayLine(int line);
    /// The voice-over key of the current line.
    std::string GetCurrentLine() const;
    void SayCurrentLine();

    void ShowChoiceser();
    void ShowChoiceserQuests();
    void ShowChoiceserClothes();
    void ChoseAnswer(Object button) { Choose(Plain, button); }
    void ChoseAnswerQuest(Object button) { Choose(Quest, button); }
    /// Only tries the outfit on.
    void ChoseAnswerClothes(Object button);
    void ConfirmClothes();
    /// Takes an answer that is free or paid for. Does nothing unless a choice is open.
    void SetAnswerFromChoice(int index, int kind);
    void ClearChoiceBuy();
    void ConfirmChoseAnswer();
    /// Lets one of the plain answers appear, or all of them in turn.
    void AnswerAnimation(int index);
    engine::Routine AnswerAnimation();
    bool IsChoiceOpen() const { return openChoice.has_value(); }
    /// Asks for the pictures of the line's speaker and of what its commands will show, so that they are
    /// loaded before it comes.
    void Foresee(const Line& line);

    /// What the story's actions show. An object that the stage lacks is a `Fault`.
    void ShowChapterName();
    void PaperAnimation();
    void PhotoAnimation();
    void FoundItem();
    void FoundItem2();
    void UnconsciousAnimation();
    void MomentAnimation();
    void MomentAnimationShare();
    void MomentAnimationStay(const std::string& command);
    void ParticleOn(std::string_view onOrOff);
    void ParticleOn(std::string_view /*name*/, std::string_view /*onOrOff*/) {}
    void MiniGame(const std::string& animal);
    void Sentinel(std::string_view onOrOff);
    void ShowItem(const std::string& item, std::string_view onOrOff);
    /// The story resumes at the next line.
    void GoToEditor();
    void BallAnimation(std::string_view trigger);
    void BallSetActive(std::string_view onOrOff);

    void SetUp() override;
    void Start() override;
    void LateUpdate() override;
    void OnFocus(bool focused) override;

    engine::Ref<TextBox> _textBox;
    /// Holds the bubbles and the name plate.
    Object actorText;

private:
    void NumberCurrentItem();
    std::string VoiceKey(int line) const;
    /// Plays the clip of that voice-over key.
    engine::Routine Say(std::string key);

    Object PanelOf(Kind kind) const;
    const std::vector<Object>& ButtonsOf(Kind kind) const;
    void OpenChoice(Kind kind);
    void FillAnswers(Kind kind);
    void Choose(Kind kind, Object button);
    void NumberResponse(int index);
    void Buy(int index, Kind kind);
    void CloseChoice(Kind kind);
    void KeepChosenClothes();

    engine::Ref<MenuManager> _menuManager;
    engine::Ref<ActorManager> _actorManager;
    engine::Ref<ActionManager> _actionManager;
    Object _blackCoverChoiceser;
    Object choiceser, choiceserQuest, choiceserClothes;
    std::vector<Object> listBtnAnswers, listBtnAnswersQuest, listBtnAnswersClothes;

    int currLine = 0;
    engine::Asset<engine::AudioClip> currClip;
    bool isSceneEnding = false;

    std::optional<Kind> openChoice;
    Object choiceserTextHolder;
    /// Where the text box was before the choice panel took it.
    engine::Vec2 oldChoiceserTextHolder{0};
    Object oldChoiceserParent;
    bool isSetOldValue = false;
    int indexForClothes = 0;
    int chosenClothesToUnlock = -1;
};

}  // namespace quenby
