#pragma once

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace quenby {

class VoiceOverPrompt;

/// The settings panel: sound, vibration, language, the player's name and the consents.
class AplicationOptionController final : public engine::Component {
public:
    static void Describe(engine::Type<AplicationOptionController>& type);

    void SoundButton();
    void MusicButton();
    void VoiceButton();
    /// Switches voice-over together with its controls, and opens no prompt.
    void ChangeVoiceSetting(bool enabled);
    void VibrationButton();
    static void SoundSlider(engine::Ref<engine::Slider> slid);
    static void MusicSlider(engine::Ref<engine::Slider> slid);
    static void VoiceSlider(engine::Ref<engine::Slider> slid);
    static void SaveSoundSettings();

    /// Only marks the button; `RealSetLanguage` applies its language.
    void SetLanguage(engine::Ref<engine::Object> button);
    void RealSetLanguage();
    static void SelectLanguage();

    static void SetName(engine::Ref<engine::Label> txtName);
    static void ShowName(engine::Ref<engine::Label> txtName);
    void GDPROnToggle() const;
    void CCPAOnToggle() const;
    static void RateApp() {}

    void SetUp() override;
    void Start() override;

private:
    void ShowStartValues();
    void ShowChannel(engine::Object& mute, engine::Slider& slider, bool isOn) const;
    /// The slider's position is kept in `remembered` while the channel is off.
    void SwitchChannel(engine::Object& mute, engine::Slider& slider, float& remembered, bool isOn) const;

    engine::Ref<engine::Object> soundMute, musicMute, voiceMute, noVibration, btnLanguageHolder;
    engine::Ref<engine::Slider> soundSlider, musicSlider, voiceSlider;
    engine::Ref<engine::Image> curentlanguageImage, soundBaseButton, vibrateBaseButton;
    engine::Ref<engine::Toggle> gdprToggle, ccpaToggle;
    engine::Ref<VoiceOverPrompt> voiceOverPrompt;

    engine::Color sliderNormalColor;
    float soundVolume = 0, musicVolume = 0, voiceVolume = 0;
    engine::Ref<engine::Object> newLanguage, currentLanguage;
};

}  // namespace quenby
