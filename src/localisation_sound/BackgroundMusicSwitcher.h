#pragma once

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace quenby {

/// The music of a screen or a stage scene.
class BackgroundMusicSwitcher final : public engine::Component {
public:
    static void Describe(engine::Type<BackgroundMusicSwitcher>& type);

    void PlayAudio(engine::Asset<engine::AudioClip> audioClip);
    void SetUp() override;

    engine::Asset<engine::AudioClip> backgroundMusic;
};

}  // namespace quenby
