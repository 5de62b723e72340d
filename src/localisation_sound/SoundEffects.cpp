/*
 * Ties effect names to child objects of the sound hub, and plays or stops the audio source on
 * each. One table serves both directions: BindEffects walks it to fill the static references from
 * the hub's children, and FindCue walks it to turn a story cue into a reference. Until BindEffects
 * has run the references are empty, and playing or stopping does nothing.
 */
#include "localisation_sound/SoundEffects.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "localisation_sound/SoundManager.h"

namespace quenby {
namespace {

struct Binding {
    std::string_view child;
    // A reference, so that BindEffects can fill the static member through a const row.
    SoundEffects::Effect& effect;
    // False for the interface clicks, which are bound like the rest but are not found as cues.
    bool isCue = true;
};

const Binding bindings[] = {
    {"Clock", SoundEffects::clock},
    {"Phone", SoundEffects::phone},
    {"Bell", SoundEffects::bell},
    {"Calling", SoundEffects::calling},
    {"DoorNock", SoundEffects::doorNock},
    {"DoorNockLight", SoundEffects::doorNockLight},
    {"DoorBell", SoundEffects::doorBell},
    {"DoorOpen", SoundEffects::doorOpen},
    {"PhoneSMS", SoundEffects::phoneSMS},
    {"PhotoCamera", SoundEffects::photoCamera},
    {"PhoneEndCall", SoundEffects::phoneEndCall},
    {"DoorBoom", SoundEffects::doorBoom},
    {"GlassBroken", SoundEffects::glassBroken},
    {"DoorLock", SoundEffects::_DoorLock},
    {"PhoneVibration", SoundEffects::_PhoneVibration},
    {"Click_Interface", SoundEffects::clickInterface, false},
    {"Click_Choiceser", SoundEffects::clickChoiceser, false},
    {"Click_Next", SoundEffects::clickNext, false},
    {"OpenCloseDoor", SoundEffects::openCloseDoor},
    {"OpenCloseDoor2", SoundEffects::openCloseDoor2},
    {"DoorBells", SoundEffects::doorBells},
    {"Fireworks", SoundEffects::fireworks},
    {"MessageNotification", SoundEffects::messageNotification},
    {"MessageReceived", SoundEffects::messageReceived},
    {"MessageSent", SoundEffects::messageSent},
    {"MessageTyping", SoundEffects::messageTyping},
    {"JumpWater", SoundEffects::jumpWater},
    {"PoliceSiren", SoundEffects::policeSiren},
    {"Cheers", SoundEffects::cheers},
    {"FireArrow", SoundEffects::fireArrow},
    {"FireBall", SoundEffects::fireBall},
};

// An unbound effect gives no source, so callers need only test the result.
engine::Ref<engine::AudioSource> SourceOf(const SoundEffects::Effect& effect) {
    return effect ? effect->GetComponent<engine::AudioSource>() : nullptr;
}

}  // namespace

void SoundEffects::PlayOnObject(Effect childSource) {
    const auto source = SourceOf(childSource);
    if (!source || !SoundManager::soundOn) return;
    // A new pitch at each play keeps repeated message sounds from being identical. Other effects
    // keep the pitch of their source.
    if (childSource->Name() == "MessageReceived" || childSource->Name() == "MessageSent") {
        source->SetPitch(engine::Random::Between(0.9f, 1.1f));
    }
    source->Play();
}

void SoundEffects::StopOnObject(Effect childSource) {
    // The sound setting is not consulted, so an effect can still be stopped after effects were
    // switched off.
    if (const auto source = SourceOf(childSource)) source->Stop();
}

void SoundEffects::SoundStopAction(std::string_view sound) {
    if (const Effect* effect = FindCue(sound)) return StopOnObject(*effect);
    LogUnknownCue(sound);
}

void SoundEffects::StopAllEffect() {
    // Only these four are stopped; other effects play to their end.
    StopBell();
    StopClock();
    StopPhone();
    StopCalling();
}

void SoundEffects::BindEffects(const engine::Object& hub) {
    for (const Binding& binding : bindings) binding.effect = hub.Find(binding.child);
}

const SoundEffects::Effect* SoundEffects::FindCue(std::string_view sound) {
    for (const Binding& binding : bindings) {
        // Names are compared whole and by case, so "DoorBell" does not find "DoorBells". The
        // pointer leads to a static member, and so stays valid after the return.
        if (binding.isCue && binding.child == sound) return &binding.effect;
    }
    return nullptr;
}

void SoundEffects::LogUnknownCue(std::string_view sound) {
    engine::Log::Error("Ne postoji akcija za SoundAction_" + std::string(sound));
}

}  // namespace quenby
