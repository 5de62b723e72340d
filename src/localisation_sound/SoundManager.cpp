/*
 * Runs the sound hub: story cues, background music, the master fade and voice lines. SoundAction
 * tries a name as an effect first and as music second. Music goes to PlayBackgroundMusic, which
 * loads the idle one of two sources and moves the mixer to that source's snapshot. The first hub
 * to be set up is kept across screens and is reached through the static `instance`; a later one
 * destroys itself.
 */
#include "localisation_sound/SoundManager.h"

#include <map>

#include "engine/device/Sensors.h"
#include "story/model/Project.h"
#include "story/model/SaveManager.h"

namespace quenby {
namespace {

constexpr double crossFadeSeconds = 1;
/// A fade takes a step for each decibel.
constexpr int fadeDepth = 60;

// Maps a cue to its file name in the project's Audio folder. The two differ in one row: the cue
// "UVozu" plays "U_Vozu".
const std::map<std::string_view, std::string> musicFiles = {
    {"MainTheme", "MainTheme"},
    {"Fax_Hodnik", "Fax_Hodnik"},
    {"Letnji_Festival", "Letnji_Festival"},
    {"Metro_Stanica", "Metro_Stanica"},
    {"RomanticMood", "RomanticMood"},
    {"TenseMood", "TenseMood"},
    {"Silence", "Silence"},
    {"Ulica", "Ulica"},
    {"UVozu", "U_Vozu"},
    {"Soba", "Soba"},
};

}  // namespace

ENGINE_COMPONENT(SoundManager);

void SoundManager::Describe(engine::Type<SoundManager>& type) {
    type.Field("audioMixer", &SoundManager::audioMixer)
        .Field("oneSnapshot", &SoundManager::oneSnapshot)
        .Field("twoSnapshot", &SoundManager::twoSnapshot)
        .Field("oneGroup", &SoundManager::oneGroup)
        .Field("twoGroup", &SoundManager::twoGroup)
        .Field("oneSnapshotAudio", &SoundManager::oneSnapshotAudio)
        .Field("twoSnapshotAudio", &SoundManager::twoSnapshotAudio)
        .Field("voiceOverSource", &SoundManager::voiceOverSource)
        .Operation("SoundAction", &SoundManager::SoundAction)
        .Operation("SoundStopAction", &SoundManager::SoundStopAction)
        .Operation("MasterVolume", &SoundManager::MasterVolume);
}

void SoundManager::SetUp() {
    // Returns before BindEffects, which would otherwise point the shared effect references at the
    // children of a hub that is being destroyed.
    if (instance) return Owner().DestroyNow();
    Owner().KeepAcrossScreens();
    instance = this;
    BindEffects(Owner());
    LoadPreferences();
}

void SoundManager::OnScreenLoaded(const engine::ScreenInfo&) {
    StopAllEffect();
    // The story may have been left at a line that had faded everything out.
    StopRoutine("ChangeMasterVolume");
    // The fade has to be stopped before this, or its next step would overwrite the full volume.
    audioMixer->SetParameter("masterVolume", 0);
    CheckBackgroundMusic();
}

bool SoundManager::IsCue(std::string_view sound) {
    // Looks in the same two tables as SoundAction, so a name accepted here is not logged as
    // unknown there.
    return FindCue(sound) || musicFiles.contains(sound);
}

void SoundManager::SoundAction(std::string_view sound) {
    if (const Effect* effect = FindCue(sound)) return PlayOnObject(*effect);
    const auto music = musicFiles.find(sound);
    if (music == musicFiles.end()) return LogUnknownCue(sound);
    PlayBackgroundMusic(engine::AudioClip::Find(GlobalVariables::projectName + "/Audio/" + music->second));
}

void SoundManager::PlayBackgroundMusic(engine::Asset<engine::AudioClip> backgroundMusic) {
    const auto& playing = (currentSnapshotIsOne ? oneSnapshotAudio : twoSnapshotAudio)->Clip();
    // Clips are compared by name, so a screen that asks for the music already playing does not
    // restart it. No clip leaves the current music alone.
    if (!backgroundMusic || (playing && playing->Name() == backgroundMusic->Name())) return;

    // After the flip the flag names the idle source. If one was playing, the flag turns false, two
    // takes the clip, and the mixer moves to twoSnapshot while one still sounds.
    currentSnapshotIsOne = !currentSnapshotIsOne;
    engine::AudioSource& source = *(currentSnapshotIsOne ? oneSnapshotAudio : twoSnapshotAudio);
    source.SetEnabled(false);
    source.SetClip(std::move(backgroundMusic));
    // With music off the source holds the clip but stays disabled, until CheckBackgroundMusic
    // enables it.
    source.SetEnabled(musicOn);
    (currentSnapshotIsOne ? oneSnapshot : twoSnapshot)->TransitionTo(crossFadeSeconds);
}

void SoundManager::CheckBackgroundMusic() {
    // Both sources follow the setting, since either may be the current one and a cross-fade needs
    // the two together.
    oneSnapshotAudio->SetEnabled(musicOn);
    twoSnapshotAudio->SetEnabled(musicOn);
}

void SoundManager::MasterVolume(std::string_view isOn) {
    // Only the exact text "On" fades up; any other fades down. The routine's name is what
    // OnScreenLoaded uses to stop it.
    StartRoutine("ChangeMasterVolume", ChangeMasterVolume(isOn == "On"));
}

engine::Routine SoundManager::ChangeMasterVolume(bool up) {
    for (int step = 1; step <= fadeDepth; ++step) {
        // Going up, the steps run from -59 to 0; going down, from -1 to -60. The start is fixed,
        // whatever the volume was before.
        audioMixer->SetParameter("masterVolume", up ? step - fadeDepth : -step);
        co_await engine::Seconds(0.004);
    }
    co_await engine::NextFrame();
}

engine::Routine SoundManager::ChangeMusicToTwo(bool t) {
    for (int step = 1; step <= fadeDepth; ++step) {
        // The side named first falls by one a step, from -1 to -60; `t` chooses VolumeOne for it.
        audioMixer->SetParameter(t ? "VolumeOne" : "VolumeTwo", -step);
        const int rise = 3 * step;
        if (rise < fadeDepth) audioMixer->SetParameter(t ? "VolumeTwo" : "VolumeOne", rise - fadeDepth);
        co_await engine::Seconds(0.0033);
    }
}

void SoundManager::SayLine(engine::Asset<engine::AudioClip> ac) {
    if (!voiceOverOn || !instance) return;
    // The clip stays on the source, which lets SayCurrentLine repeat the line without being given
    // it again.
    instance->voiceOverSource->SetClip(std::move(ac));
    instance->voiceOverSource->Play();
}

void SoundManager::SayCurrentLine() {
    if (voiceOverOn && instance) instance->voiceOverSource->Play();
}

bool SoundManager::IsVoicePlaying() {
    return instance && instance->voiceOverSource->IsPlaying();
}

void SoundManager::Vibrate() {
    // A save without this setting counts as on.
    if (SaveManager::GetInt("VibrateOn", 1) == 1) engine::Sensors::Vibrate();
}

}  // namespace quenby
