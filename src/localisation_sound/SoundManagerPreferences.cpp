/*
 * Keeps the switches and volumes of effects, music and voice in step with the save data, with
 * vibration as a switch alone. One set of helpers does the loading and switching for all three
 * channels, each described by a row whose references lead to the static fields of SoundManager.
 * Changing a field doesn't reach the audio sources by itself: the Refresh methods pass the volumes
 * on, and they do nothing until there is an instance.
 */
#include <algorithm>

#include "localisation_sound/SoundManager.h"
#include "story/model/SaveManager.h"

namespace quenby {
namespace {

/// A preference with a switch and a volume.
struct Channel {
    const char* switchKey;
    const char* volumeKey;
    bool& isOn;
    float& volume;
    float firstVolume;
};

const Channel effects{"SoundOn", "SoundVolume", SoundManager::soundOn, SoundManager::soundVolume, 0.5f};
const Channel music{"MusicOn", "MusicVolume", SoundManager::musicOn, SoundManager::musicVolume, 0.5f};
const Channel voice{"VoiceOverOn", "VoiceVolume", SoundManager::voiceOverOn, SoundManager::voiceVolume, 1};

void Switch(const char* key, bool& flag, bool isOn) {
    flag = isOn;
    SaveManager::SetInt(key, isOn);
    SaveManager::Save();
}

void SwitchOn(const Channel& channel) {
    // The switch key has to be tested before Switch writes it, since its absence marks the first
    // time. Effects thus start at 0.5 and go to 1 whenever they are switched on later.
    channel.volume = SaveManager::HasKey(channel.switchKey) ? 1 : channel.firstVolume;
    SaveManager::SetFloat(channel.volumeKey, channel.volume);
    Switch(channel.switchKey, channel.isOn, true);
}

void SwitchOff(const Channel& channel) {
    Switch(channel.switchKey, channel.isOn, false);
}

void Load(const Channel& channel) {
    if (!SaveManager::HasKey(channel.switchKey)) return SwitchOn(channel);
    channel.isOn = SaveManager::GetInt(channel.switchKey, 0) != 0;
    channel.volume = std::clamp(SaveManager::GetFloat(channel.volumeKey, 0), 0.0f, 1.0f);
    // Keeps a channel that is on from being silent: with the switch at 1 and no stored volume,
    // GetFloat gives 0 and the channel gets 1. A channel that is off may stay at 0.
    if (channel.isOn && channel.volume == 0) channel.volume = 1;
}

}  // namespace

void SoundManager::LoadPreferences() {
    // The braces copy the rows, but the copied references still lead to the same static fields.
    for (const Channel& channel : {effects, music, voice}) Load(channel);
    if (!SaveManager::HasKey("VibrateOn")) VibrateOn();
    vibrateOn = SaveManager::GetInt("VibrateOn", 0) != 0;

    // Used without a check, so the instance must be set before the preferences are loaded.
    instance->CheckBackgroundMusic();
    RefreshSound();
    RefreshMusic();
    RefreshVoice();
}

void SoundManager::SoundOn() {
    SwitchOn(effects);
}

void SoundManager::SoundOff() {
    SwitchOff(effects);
}

void SoundManager::SoundSwitch() {
    soundOn ? SoundOff() : SoundOn();
}

void SoundManager::MusicOn() {
    SwitchOn(music);
    if (instance) instance->CheckBackgroundMusic();
}

void SoundManager::MusicOff() {
    SwitchOff(music);
    if (instance) instance->CheckBackgroundMusic();
}

void SoundManager::VibrateOn() {
    Switch("VibrateOn", vibrateOn, true);
}

void SoundManager::VibrateOff() {
    Switch("VibrateOn", vibrateOn, false);
}

void SoundManager::VoiceOverOn() {
    SwitchOn(voice);
    RefreshVoice();
}

void SoundManager::VoiceOverOff() {
    SaveManager::SetInt("VoiceOverEnabled", 0);
    SwitchOff(voice);
    // Silences the source only; voiceVolume keeps its value.
    if (instance) instance->voiceOverSource->SetVolume(0);
}

void SoundManager::RefreshSound() {
    if (!instance) return;
    for (const auto& child : instance->Owner().Children()) {
        if (const auto source = child->GetComponent<engine::AudioSource>()) source->SetVolume(soundVolume);
    }
}

void SoundManager::RefreshMusic() {
    if (!instance) return;
    instance->oneSnapshotAudio->SetVolume(musicVolume);
    instance->twoSnapshotAudio->SetVolume(musicVolume);
}

void SoundManager::RefreshVoice() {
    if (instance) instance->voiceOverSource->SetVolume(voiceVolume);
}

void SoundManager::SaveSounds() {
    RefreshSound();
    for (const Channel& channel : {effects, music, voice})
        SaveManager::SetFloat(channel.volumeKey, channel.volume);
    SaveManager::Save();
}

}  // namespace quenby
