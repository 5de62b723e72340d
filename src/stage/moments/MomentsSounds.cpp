/*
 * Offers a moment's animation the operations that it can call by name, among them the next sound,
 * a vibration and the report of its end. The report goes to MomentHolder::instance, so
 * InitializeMoments must have set that first.
 */
#include "stage/moments/MomentsSounds.h"

#include "localisation_sound/SoundManager.h"
#include "stage/moments/MomentHolder.h"

namespace quenby {

ENGINE_COMPONENT(MomentsSounds);

void MomentsSounds::Describe(engine::Type<MomentsSounds>& type) {
    type.Field("audioInOrder", &MomentsSounds::audioInOrder)
        .Field("spriteMesh", &MomentsSounds::spriteMesh)
        .Field("spriteRenderer", &MomentsSounds::spriteRenderer)
        .Field("normal", &MomentsSounds::normal)
        .Field("glitch", &MomentsSounds::glitch)
        .Operation("PlayNextSound", &MomentsSounds::PlayNextSound)
        .Operation("AnimationEndEvent", &MomentsSounds::AnimationEndEvent)
        .Operation("Vibrate", &MomentsSounds::Vibrate)
        .Operation("GlitchOn", &MomentsSounds::GlitchOn)
        .Operation("GlitchOff", &MomentsSounds::GlitchOff);
}

void MomentsSounds::PlayNextSound() {
    // The source is a new one, so a sound can overlap the one before it and does not cut it off.
    const auto source = Owner().AddComponent<engine::AudioSource>();
    if (counter >= audioInOrder.size()) return;
    // The index moves on even when sound is off, so the clips keep their place in the animation if
    // sound is turned on midway.
    source->SetClip(audioInOrder[counter++]);
    source->SetGroup(engine::AudioGroup::Load("Audio/Mixer/Master"));
    source->SetVolume(SoundManager::soundVolume);
    if (SoundManager::soundOn) source->Play();
}

void MomentsSounds::AnimationEndEvent() {
    MomentHolder::instance->AnimationEndedEvent();
}

void MomentsSounds::Vibrate() {
    SoundManager::Vibrate();
}

// Puts one material on both lists, so that mesh and sprite parts change together.
void MomentsSounds::SetMaterial(const engine::Asset<engine::Material>& material) {
    for (const auto& mesh : spriteMesh) mesh->SetMaterial(material);
    for (const auto& sprite : spriteRenderer) sprite->SetMaterial(material);
}

}  // namespace quenby
