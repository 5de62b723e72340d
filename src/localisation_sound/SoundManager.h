#pragma once

#include <string>

#include "engine/audio/AudioSource.h"
#include "localisation_sound/SoundEffects.h"

namespace quenby {

/// The one place where the app makes sound: effects, cross-faded music, the voice channel and vibration, with
/// their preferences. The first hub lasts for the whole run. The static operations are safe without one.
class SoundManager final : public engine::Component, public SoundEffects {
public:
    static void Describe(engine::Type<SoundManager>& type);

    static inline engine::Ref<SoundManager> instance;
    static inline bool soundOn = false, musicOn = false, vibrateOn = false, voiceOverOn = false;
    static inline float soundVolume = 0, musicVolume = 0, voiceVolume = 0;

    /// Plays an effect cue, or cross-fades to a music cue. Any other name is logged.
    void SoundAction(std::string_view sound);
    /// Whether `SoundAction` knows the name, as an effect cue or a music cue.
    static bool IsCue(std::string_view sound);
    void PlayBackgroundMusic(engine::Asset<engine::AudioClip> backgroundMusic);
    void CheckBackgroundMusic();
    /// Fades the whole mix up for "On", and down for anything else.
    void MasterVolume(std::string_view isOn);
    engine::Routine ChangeMusicToTwo(bool t);

    static void SayLine(engine::Asset<engine::AudioClip> ac);
    static void SayCurrentLine();
    static bool IsVoicePlaying();
    static void Vibrate();

    static void SoundOn();
    static void SoundOff();
    static void SoundSwitch();
    static void MusicOn();
    static void MusicOff();
    static void VibrateOn();
    static void VibrateOff();
    static void VoiceOverOn();
    static void VoiceOverOff();
    /// These apply the live volumes to the sources.
    static void RefreshSound();
    static void RefreshMusic();
    static void RefreshVoice();
    static void SaveSounds();

    void SetUp() override;
    void OnScreenLoaded(const engine::ScreenInfo& screen) override;

    engine::Ref<engine::AudioSource> voiceOverSource;

private:
    static void LoadPreferences();
    engine::Routine ChangeMasterVolume(bool up);

    engine::Asset<engine::AudioMixer> audioMixer;
    engine::Asset<engine::AudioSnapshot> oneSnapshot, twoSnapshot;
    engine::Asset<engine::AudioGroup> oneGroup, twoGroup;
    engine::Ref<engine::AudioSource> oneSnapshotAudio, twoSnapshotAudio;
    bool currentSnapshotIsOne = true;
};

}  // namespace quenby
