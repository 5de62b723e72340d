/*
 * Presses the story on at a fixed pace while a run is active, and holds still while a choice panel
 * is showing. The first instance outlives screen changes, and the utilities of each screen copy
 * their panels and buttons into it. A choice is answered by a separate call to DetermineChoice,
 * which leaves the confirming to delayed calls.
 */
#include "tools/autoplay/AutoPlay.h"

#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "tools/autoplay/AutoPlayChatUtilities.h"
#include "tools/autoplay/AutoPlaySceneUtilities.h"

namespace quenby {
namespace {

using engine::Ref;

constexpr const char* runningPlayer = "runningPlayer";
constexpr engine::Color green{0, 1, 0, 1}, white{1, 1, 1, 1};

/// A closed panel is switched off, or parked below the screen.
bool IsShowing(const Ref<engine::Object>& panel) {
    // With the screen's lower edge at 0, a panel whose top is at -10 or exactly 0 is closed, and
    // one whose top is at 10 is showing.
    return panel && panel->IsActive() && panel->WorldRect().max.y > engine::screenRect.min.y;
}

/// Answers whether the button was there to press.
bool Press(const Ref<engine::Button>& button) {
    if (!button || !button->Owner().IsActive()) return false;
    button->Click();
    return true;
}

bool PressFirstIn(const Ref<engine::Object>& panel) {
    // Stops at the first success, so inactive buttons are passed over and at most one is pressed.
    return std::ranges::any_of(panel->GetComponentsInChildren<engine::Button>(), Press);
}

}  // namespace

ENGINE_COMPONENT(AutoPlay);

void AutoPlay::Describe(engine::Type<AutoPlay>& type) {
    type.Field("autoPlaySpeed", &AutoPlay::autoPlaySpeed)
        .Operation("StartStopAutoPlay", &AutoPlay::StartStopAutoPlay)
        .Operation("DetermineChoice", &AutoPlay::DetermineChoice)
        .Operation("CheckForExtraButton", &AutoPlay::CheckForExtraButton)
        .Operation("CheckForExtraClothesButton", &AutoPlay::CheckForExtraClothesButton);
}

void AutoPlay::SetUp() {
    // A later instance removes itself, so the first keeps its state and its buttons.
    if (instance) return Owner().Destroy();
    instance = this;
    Owner().KeepAcrossScreens();
}

void AutoPlay::StartStopAutoPlay() {
    autoPlaying = !autoPlaying;
    autoPlaying ? StartRoutine(runningPlayer, Run()) : StopRoutine(runningPlayer);
}

void AutoPlay::SwitchBy(Ref<engine::Object> button) {
    instance->StartStopAutoPlay();
    const auto image = button->GetComponent<engine::Image>();
    // The colour flips from what the image shows, not from autoPlaying. That is why a screen
    // entered during a run needs ShowRunning first.
    image->SetColor(image->GetColor() == white ? green : white);
}

void AutoPlay::ShowRunning(std::string_view path) {
    engine::FindComponent<engine::Image>(path)->SetColor(green);
}

engine::Routine AutoPlay::Run() {
    engine::Log::Info("Krece auto play");
    while (true) {
        // The wait comes before the test, so a pass that continues still yields, and a changed
        // pace applies from the next wait.
        co_await engine::Seconds(autoPlaySpeed);
        if (IsShowing(choicesser) || IsShowing(choicesserQuest) || IsShowing(choicesserClothes)) continue;
        // The end-of-line button is tried only when there is no next button to press.
        if (!Press(nextLineBtn)) Press(eolBtn);
    }
}

void AutoPlay::CopyUtilitiesFrom(const AutoPlaySceneUtilities& screen) {
    choicesser = screen.choicesser;
    choicesserQuest = screen.choicesserQuest;
    choicesserClothes = screen.choicesserClothes;
    nextLineBtn = screen.nextLineBtn;
    eolBtn = screen.eolBtn;
    clothesConfirm = screen.clothesConfirm;
    coinsConfirm = screen.coinsConfirm;
}

void AutoPlay::CopyUtilitiesFrom(const AutoPlayChatUtilities& screen) {
    choicesser = screen.choicesser;
    nextLineBtn = screen.nextLineBtn;
    coinsConfirm = screen.coinsConfirm;
}

void AutoPlay::DetermineChoice() {
    if (IsShowing(choicesser)) {
        if (PressFirstIn(choicesser)) Invoke("CheckForExtraButton", 1);
    } else if (IsShowing(choicesserClothes)) {
        if (!PressFirstIn(choicesserClothes)) return;
        Invoke("CheckForExtraClothesButton", 1);
        // The coins follow a second after the clothes, so the two confirmations come in order.
        // Both names must match those registered in Describe.
        Invoke("CheckForExtraButton", 2);
    } else if (IsShowing(choicesserQuest)) {
        PressFirstIn(choicesserQuest);
    }
}

void AutoPlay::CheckForExtraButton() const {
    Press(coinsConfirm);
}

void AutoPlay::CheckForExtraClothesButton() const {
    // The parent's place is tested as well, since a panel parked below the screen can still be
    // active.
    if (clothesConfirm && IsShowing(clothesConfirm->Owner().Parent())) clothesConfirm->Click();
}

}  // namespace quenby
