#pragma once

#include "engine/ui/Button.h"

namespace quenby {

class AutoPlayChatUtilities;
class AutoPlaySceneUtilities;

/// Presses the story on for a tester, and waits at each choice. The first one lasts for the whole run, and
/// each story screen hands it its buttons.
class AutoPlay final : public engine::Component {
public:
    static void Describe(engine::Type<AutoPlay>& type);
    static inline engine::Ref<AutoPlay> instance;

    void StartStopAutoPlay();
    bool IsPlaying() const { return autoPlaying; }
    /// Starts or stops the run, and turns the button's image from white to green or back.
    static void SwitchBy(engine::Ref<engine::Object> button);
    /// Turns the image at the path green, for a screen that is entered during a run.
    static void ShowRunning(std::string_view path);

    void CopyUtilitiesFrom(const AutoPlaySceneUtilities& screen);
    void CopyUtilitiesFrom(const AutoPlayChatUtilities& screen);

    /// Takes the first answer of the choice that is showing, and confirms it.
    void DetermineChoice();
    static void Answer() { instance->DetermineChoice(); }
    void CheckForExtraButton() const;
    void CheckForExtraClothesButton() const;

    void SetUp() override;

    /// Seconds between two presses.
    float autoPlaySpeed = 0.5f;

private:
    engine::Routine Run();

    engine::Ref<engine::Object> choicesser, choicesserQuest, choicesserClothes;
    engine::Ref<engine::Button> nextLineBtn, eolBtn, clothesConfirm, coinsConfirm;
    bool autoPlaying = false;
};

}  // namespace quenby
