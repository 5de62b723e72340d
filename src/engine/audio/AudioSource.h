#pragma once

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

class Voice;

/// Plays one clip at a time, in real time whatever the time scale. Disabling it stops it.
class AudioSource final : public Component {
public:
    static void Describe(Type<AudioSource>& type);

    /// From the start. Does nothing without a clip, or while the source is disabled or its object inactive.
    void Play();
    void Stop();
    /// Follows the engine's clock, so it is the same with and without a sound device.
    bool IsPlaying() const;

    const Asset<AudioClip>& Clip() const { return clip; }
    /// Stops what was playing.
    void SetClip(Asset<AudioClip> value);
    float Pitch() const { return pitch; }
    void SetPitch(float value);
    float Volume() const { return volume; }
    void SetVolume(float value);
    const Asset<AudioGroup>& Group() const { return group; }
    void SetGroup(Asset<AudioGroup> value);

    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    void Tune();

    Asset<AudioClip> clip;
    Asset<AudioGroup> group;
    bool loop = false;
    bool playOnEnable = false;
    float pitch = 1, volume = 1;
    std::shared_ptr<Voice> voice;
};

}  // namespace engine
