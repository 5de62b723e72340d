/*
 * Connects a component's settings to the Voice that plays its clip. Play replaces the voice with a
 * new one, and the setters for pitch, volume and group change the fields first and then pass them
 * on through Tune, so they work on a running sound as well as before it starts.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/Voice.h"

namespace engine {

ENGINE_COMPONENT(AudioSource);

void AudioSource::Describe(Type<AudioSource>& type) {
    type.Field("clip", &AudioSource::clip)
        .Field("group", &AudioSource::group)
        .Field("loop", &AudioSource::loop)
        .Field("playOnEnable", &AudioSource::playOnEnable)
        .Field("pitch", &AudioSource::pitch)
        .Field("volume", &AudioSource::volume)
        .Operation("Play", &AudioSource::Play)
        .Operation("Stop", &AudioSource::Stop)
        .Operation("SetVolume", &AudioSource::SetVolume);
}

void AudioSource::Play() {
    Stop();
    if (clip && IsEnabled() && Owner().IsActive()) voice = Voice::Start(clip, {volume, pitch, loop, group});
}

void AudioSource::Stop() {
    // The pointer is cleared as well, so later tuning cannot reach the stopped voice.
    if (voice) std::exchange(voice, nullptr)->Stop();
}

bool AudioSource::IsPlaying() const {
    return voice && voice->IsPlaying();
}

void AudioSource::SetClip(Asset<AudioClip> value) {
    // The running voice was started with the old clip, and tuning cannot change that.
    Stop();
    clip = std::move(value);
}

void AudioSource::SetPitch(float value) {
    pitch = value;
    Tune();
}

void AudioSource::SetVolume(float value) {
    volume = value;
    Tune();
}

void AudioSource::SetGroup(Asset<AudioGroup> value) {
    group = std::move(value);
    Tune();
}

void AudioSource::OnEnable() {
    if (playOnEnable) Play();
}

void AudioSource::Tune() {
    if (voice) voice->Tune({volume, pitch, loop, group});
}

}  // namespace engine
