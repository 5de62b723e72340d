/*
 * Runs a settings panel on top of the static state in SoundManager. A channel button first
 * switches the channel there, then redraws the mute mark and slider from the new state, while a
 * moved slider writes its volume back. A language is chosen in two steps: SetLanguage marks a
 * button, and RealSetLanguage applies whichever button was marked last. Start applies the stored
 * language on whatever screen the panel is, but fills in the sound controls and consents on the
 * main menu alone.
 */
#include "localisation_sound/settings/AplicationOptionController.h"

#include "chat_content/voice/VoiceOverPrompt.h"
#include "engine/core/Log.h"
#include "engine/core/Preferences.h"
#include "localisation_sound/LanguageManager.h"
#include "localisation_sound/SoundManager.h"
#include "menus/shell/MenuScreens.h"
#include "platform/bridge/ZorvaneCMS.h"
#include "story/GlobalVariables.h"
#include "story/model/GeneralGlobalVariables.h"

namespace quenby {

ENGINE_COMPONENT(AplicationOptionController);

namespace {

using engine::Object;
using engine::Ref;
using engine::Slider;

void Mark(const Ref<Object>& languageButton, bool isSelected) {
    // Child 0 is the selection mark. An empty reference or a button without children is passed
    // over, so callers need not check what a search returned.
    if (languageButton && languageButton->ChildCount() > 0) languageButton->Child(0)->SetActive(isSelected);
}

bool HasConsent(std::string_view key) {
    // A key that was never stored counts as consent, because the default is "True". The comparison
    // is exact, so any other text, even "true", reads as no consent.
    return engine::Preferences::GetString(key, "True") == "True";
}

}  // namespace

void AplicationOptionController::Describe(engine::Type<AplicationOptionController>& type) {
    using Self = AplicationOptionController;
    type.Field("soundMute", &Self::soundMute)
        .Field("musicMute", &Self::musicMute)
        .Field("voiceMute", &Self::voiceMute)
        .Field("noVibration", &Self::noVibration)
        .Field("soundSlider", &Self::soundSlider)
        .Field("musicSlider", &Self::musicSlider)
        .Field("voiceSlider", &Self::voiceSlider)
        .Field("btnLanguageHolder", &Self::btnLanguageHolder)
        .Field("curentlanguageImage", &Self::curentlanguageImage)
        .Field("gdprToggle", &Self::gdprToggle)
        .Field("ccpaToggle", &Self::ccpaToggle)
        .Field("soundBaseButton", &Self::soundBaseButton)
        .Field("vibrateBaseButton", &Self::vibrateBaseButton)
        .Operation("SoundButton", &Self::SoundButton)
        .Operation("MusicButton", &Self::MusicButton)
        .Operation("VoiceButton", &Self::VoiceButton)
        .Operation("ChangeVoiceSetting", &Self::ChangeVoiceSetting)
        .Operation("VibrationButton", &Self::VibrationButton)
        .Operation("SoundSlider", &Self::SoundSlider)
        .Operation("MusicSlider", &Self::MusicSlider)
        .Operation("VoiceSlider", &Self::VoiceSlider)
        .Operation("SaveSoundSettings", &Self::SaveSoundSettings)
        .Operation("SetLanguage", &Self::SetLanguage)
        .Operation("RealSetLanguage", &Self::RealSetLanguage)
        .Operation("SelectLanguage", &Self::SelectLanguage)
        .Operation("SetName", &Self::SetName)
        .Operation("ShowName", &Self::ShowName)
        .Operation("GDPROnToggle", &Self::GDPROnToggle)
        .Operation("CCPAOnToggle", &Self::CCPAOnToggle)
        .Operation("RateApp", &Self::RateApp);
    // May be left unset; VoiceButton then switches the voice without a prompt.
    type.Field("voiceOverPrompt", &Self::voiceOverPrompt);
}

void AplicationOptionController::SetUp() {
    // ShowChannel paints the fill of a switched-on channel with this colour, so it must be set
    // before Start draws the channels.
    sliderNormalColor = *engine::Color::FromHex("#91E7A3");
}

void AplicationOptionController::Start() {
    if (IsMainMenu()) ShowStartValues();
    // Language buttons are named by language code, so the stored code finds its button by name.
    currentLanguage = newLanguage = btnLanguageHolder->Find(GeneralGlobalVariables::strMyLanguage);
    RealSetLanguage();
    if (!IsMainMenu()) return;
    // Filling in the toggles must not notify their listeners, or opening the panel could be
    // reported as a change of consent.
    gdprToggle->SetOnWithoutNotice(HasConsent("GDPR"));
    ccpaToggle->SetOnWithoutNotice(HasConsent("CCPA"));
}

void AplicationOptionController::ShowStartValues() {
    const auto show = [this](Object& mute, Slider& slider, bool isOn, float volume) {
        ShowChannel(mute, slider, isOn);
        // The slider of a muted channel stays where it is, and its remembered volume is still 0.
        // The first switch-on therefore takes SwitchChannel's fallback and goes to 1.
        if (isOn) slider.SetValue(volume);
    };
    show(*musicMute, *musicSlider, SoundManager::musicOn, SoundManager::musicVolume);
    show(*soundMute, *soundSlider, SoundManager::soundOn, SoundManager::soundVolume);
    show(*voiceMute, *voiceSlider, SoundManager::voiceOverOn, SoundManager::voiceVolume);
    noVibration->SetActive(!SoundManager::vibrateOn);
}

void AplicationOptionController::ShowChannel(Object& mute, Slider& slider, bool isOn) const {
    mute.SetActive(!isOn);
    slider.SetInteractable(isOn);
    // The path is fixed, so a slider used here needs a "Fill Area/Fill" descendant with an Image
    // on it.
    const auto fill = slider.Owner().Find("Fill Area/Fill")->GetComponent<engine::Image>();
    fill->SetColor(isOn ? sliderNormalColor : engine::Color{1, 0, 0, 1});
}

void AplicationOptionController::SwitchChannel(Object& mute, Slider& slider, float& remembered,
                                               bool isOn) const {
    ShowChannel(mute, slider, isOn);
    if (!isOn) {
        // With the slider at 0.4, switching off keeps 0.4 and switching on brings it back. A
        // slider left at 0 comes back at 1 instead, so a channel that is switched on can be heard.
        remembered = slider.Value();
        return;
    }
    // The hub comes back on at full volume, so it must hear of the slider even when that has not moved.
    slider.SetValueWithoutNotice(remembered > 0 ? remembered : 1);
    // The value was set without notice, so this one call tells the listeners exactly once, whether
    // or not the slider moved.
    slider.OnChanged().Invoke(slider.Value());
}

void AplicationOptionController::SoundButton() {
    // The state is switched before the controls are redrawn, since the next line reads the new
    // soundOn.
    SoundManager::soundOn ? SoundManager::SoundOff() : SoundManager::SoundOn();
    SwitchChannel(*soundMute, *soundSlider, soundVolume, SoundManager::soundOn);
}

void AplicationOptionController::MusicButton() {
    SoundManager::musicOn ? SoundManager::MusicOff() : SoundManager::MusicOn();
    SwitchChannel(*musicMute, *musicSlider, musicVolume, SoundManager::musicOn);
}

void AplicationOptionController::VoiceButton() {
    ChangeVoiceSetting(!SoundManager::voiceOverOn);
    // The prompt belongs to switching on; the flag read here is already the new one.
    if (!SoundManager::voiceOverOn || !voiceOverPrompt) return;
    voiceOverPrompt->Owner().SetActive(true);
    voiceOverPrompt->ShowPromptFromSettings();
}

void AplicationOptionController::ChangeVoiceSetting(bool enabled) {
    // Takes the wanted state, where the sound and music buttons flip the current one; VoiceButton
    // passes the opposite of the present state.
    enabled ? SoundManager::VoiceOverOn() : SoundManager::VoiceOverOff();
    SwitchChannel(*voiceMute, *voiceSlider, voiceVolume, enabled);
}

void AplicationOptionController::VibrationButton() {
    SoundManager::vibrateOn ? SoundManager::VibrateOff() : SoundManager::VibrateOn();
    noVibration->SetActive(!SoundManager::vibrateOn);
}

void AplicationOptionController::SoundSlider(Ref<Slider> slid) {
    SoundManager::soundVolume = slid->Value();
}

void AplicationOptionController::MusicSlider(Ref<Slider> slid) {
    // The volume is stored first, because RefreshMusic takes no argument and has to find it in the
    // shared state.
    SoundManager::musicVolume = slid->Value();
    SoundManager::RefreshMusic();
}

void AplicationOptionController::VoiceSlider(Ref<Slider> slid) {
    SoundManager::voiceVolume = slid->Value();
    SoundManager::RefreshVoice();
}

void AplicationOptionController::SaveSoundSettings() {
    SoundManager::SaveSounds();
}

void AplicationOptionController::SetLanguage(Ref<Object> button) {
    // The old mark is cleared before the new one is set. In the other order, pressing the button
    // that is already marked would leave it unmarked.
    Mark(newLanguage, false);
    newLanguage = button;
    Mark(newLanguage, true);
}

void AplicationOptionController::RealSetLanguage() {
    // Empty when Start found no button for the stored language and none has been pressed since.
    if (!newLanguage) return;
    engine::Log::Info("Jezik za namestanje: " + newLanguage->Name());
    curentlanguageImage->SetSprite(newLanguage->GetComponent<engine::Image>()->GetSprite());
    // The button's object name doubles as the language code, so renaming a button in the scene
    // changes the language it applies.
    LanguageManager::Instance()->SetChangeLanguageSceneMenu(newLanguage->Name());
    currentLanguage = newLanguage;
    if (GlobalVariables::storyBook) GlobalVariables::storyBook->ClearAllStoryItems();
}

void AplicationOptionController::SelectLanguage() {
    // Being static, this cannot search btnLanguageHolder and looks the button up by name through
    // engine::Find.
    Mark(engine::Find(LanguageManager::chosenLanguage), true);
}

void AplicationOptionController::SetName(Ref<engine::Label> txtName) {
    GlobalVariables::SetMyName(txtName->Text());
}

void AplicationOptionController::ShowName(Ref<engine::Label> txtName) {
    // SetName passes on the label's text as it stands; the name is shaped here, on its way to the
    // screen.
    txtName->SetText(ShapeForLanguage(GlobalVariables::strMyName));
}

void AplicationOptionController::GDPROnToggle() const {
    // Sends the toggle's present position, so it has to run after the toggle has changed.
    ZorvaneCMS::ToggledGDPR(gdprToggle->IsOn());
}

void AplicationOptionController::CCPAOnToggle() const {
    ZorvaneCMS::ToggledCCPA(ccpaToggle->IsOn());
}

}  // namespace quenby
