/*
 * Hands a screen's music to the SoundManager, by itself at set-up or, on the Gameplay screen, when
 * something calls PlayAudio.
 */
#include "localisation_sound/BackgroundMusicSwitcher.h"

#include "localisation_sound/SoundManager.h"

namespace quenby {

ENGINE_COMPONENT(BackgroundMusicSwitcher);

void BackgroundMusicSwitcher::Describe(engine::Type<BackgroundMusicSwitcher>& type) {
    type.Field("backgroundMusic", &BackgroundMusicSwitcher::backgroundMusic)
        .Operation("PlayAudio", &BackgroundMusicSwitcher::PlayAudio);
}

void BackgroundMusicSwitcher::PlayAudio(engine::Asset<engine::AudioClip> audioClip) {
    backgroundMusic = std::move(audioClip);
    // Without a sound hub the clip is still kept in the field, but nothing is played.
    if (SoundManager::instance) SoundManager::instance->PlayBackgroundMusic(backgroundMusic);
}

void BackgroundMusicSwitcher::SetUp() {
    // On the stage, the scene builder says when.
    if (engine::Screens::Active().name != "Gameplay") PlayAudio(backgroundMusic);
}

}  // namespace quenby
