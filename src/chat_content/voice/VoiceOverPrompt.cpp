/*
 * Runs the popup that asks about voices, and carries out the answer. It can open by itself on the
 * end menu, or be opened from elsewhere, and a flag remembers whether the settings asked. The
 * answer is saved first; then the flag and the active screen decide whether to close the popup,
 * let a chapter go on loading or change the voice setting.
 */
#include "chat_content/voice/VoiceOverPrompt.h"

#include "engine/anim/Animator.h"
#include "engine/text/Label.h"
#include "localisation_sound/LocalisedText.h"
#include "localisation_sound/settings/AplicationOptionController.h"
#include "menus/chapters/ChapterPreview.h"
#include "menus/panels/MenuManager.h"
#include "story/model/SaveManager.h"

using namespace engine;

namespace quenby {
namespace {

constexpr std::string_view answerKey = "VoiceOverEnabled";

bool IsOnEndMenu() {
    return Screens::Active().name == "EndMenu";
}

}  // namespace

ENGINE_COMPONENT(VoiceOverPrompt);

void VoiceOverPrompt::Describe(Type<VoiceOverPrompt>& type) {
    type.Field("promptText", &VoiceOverPrompt::promptText)
        .Field("promptInfo", &VoiceOverPrompt::promptInfo)
        .Field("yes", &VoiceOverPrompt::yes)
        .Field("no", &VoiceOverPrompt::no)
        .Operation("YesBtn", &VoiceOverPrompt::YesBtn)
        .Operation("NoBtn", &VoiceOverPrompt::NoBtn);
}

void VoiceOverPrompt::SetUp() {
    // On other screens the popup waits for someone to call one of its show methods.
    if (IsOnEndMenu()) StartRoutine(CheckForPrompt());
}

void VoiceOverPrompt::OnEnable() {
    // By key, since the language may change while the closed popup waits on its screen.
    const bool atStart = Screens::Active().name == "MainMenu";
    promptText->GetComponent<LocalisedText>()->SetKey(atStart ? "voiceOverPromptStart"
                                                              : "voiceOverPromptEnd");
    promptInfo->GetComponent<LocalisedText>()->SetKey("voiceOverTooltip");
}

// Waits frame by frame until the preview has reported its chapter through `SetLastChapter`.
Routine VoiceOverPrompt::CheckForPrompt() {
    while (lastChapter == 0) co_await NextFrame();
    const bool followsPackedVoices = lastChapter == 2 || lastChapter == 26;
    // Only the key's presence counts, so a saved "no" also keeps the popup from opening by itself.
    if (followsPackedVoices && !SaveManager::HasKey(answerKey)) ShowPrompt();
}

void VoiceOverPrompt::ShowPrompt() {
    MenuManager::OfScreen()->PlayOpenSingleAnimaton(GetComponent<Animator>());
}

void VoiceOverPrompt::ShowPromptFromSettings() {
    // Must be set before the player can answer, since the answer reads it.
    calledFromSettings = true;
    ShowPrompt();
}

void VoiceOverPrompt::Answer(bool wantsVoices) {
    SaveManager::SetInt(answerKey, wantsVoices ? 1 : 0);
    // Reading the flag also clears it, so the next prompt does not pass for one from the settings.
    const bool fromSettings = std::exchange(calledFromSettings, false);
    if (fromSettings || IsOnEndMenu()) Close();
    // Either answer lets the chapter go on; a "no" only means going on without consent to voices.
    if (!fromSettings) ChapterPreview::instance->continueChapterLoading = true;
    // A "no" from the settings also turns the voice setting off, while a "yes" leaves it untouched
    // here.
    if (fromSettings && !wantsVoices)
        FindComponent<AplicationOptionController>("Canvas/GameSettings")->ChangeVoiceSetting(false);
}

void VoiceOverPrompt::Close() {
    MenuManager::OfScreen()->PlayStopAnimation(GetComponent<Animator>());
}

}  // namespace quenby
