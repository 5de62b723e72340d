/*
 * Offers static shortcuts over one pair of functions: the named Play methods hand their effect to
 * PlayOnObject, and the named Stop methods to StopOnObject. No hub object is needed to call them,
 * since the shared state is a row of static references. SoundManager uses the protected functions
 * to bind those references at set-up and to find effects by cue name. An effect that is not bound
 * is passed over silently.
 */
#pragma once

#include <string_view>

#include "engine/scene/Object.h"

namespace quenby {

/// The sound hub's named effects: each is a child of the hub with an audio source of its own.
class SoundEffects {
public:
    using Effect = engine::Ref<engine::Object>;

    /// Plays from the start, unless effects are switched off.
    static void PlayOnObject(Effect childSource);
    // Works while effects are switched off too, so that a sound begun earlier can still be ended.
    static void StopOnObject(Effect childSource);
    /// Stops an effect cue. Any other name is logged.
    static void SoundStopAction(std::string_view sound);
    /// Stops the effects that ring on.
    static void StopAllEffect();

    // The clock, phone, bell and calling effects are the four that StopAllEffect ends, which
    // SoundManager does whenever a screen is loaded.
    static void PlayClock() { PlayOnObject(clock); }
    static void StopClock() { StopOnObject(clock); }
    static void PlayPhone() { PlayOnObject(phone); }
    static void StopPhone() { StopOnObject(phone); }
    static void PlayBell() { PlayOnObject(bell); }
    static void StopBell() { StopOnObject(bell); }
    static void PlayCalling() { PlayOnObject(calling); }
    static void StopCalling() { StopOnObject(calling); }
    // From here on the effects are outside StopAllEffect: one that must not run on into the next
    // screen needs its own Stop call.
    static void PlayDoorNock() { PlayOnObject(doorNock); }
    static void StopDoorNock() { StopOnObject(doorNock); }
    static void PlayDoorNockLight() { PlayOnObject(doorNockLight); }
    static void StopDoorNockLight() { StopOnObject(doorNockLight); }
    static void PlayDoorBell() { PlayOnObject(doorBell); }
    static void StopDoorBell() { StopOnObject(doorBell); }
    static void PlayDoorOpen() { PlayOnObject(doorOpen); }
    static void StopDoorOpen() { StopOnObject(doorOpen); }
    static void PlayPhoneSMS() { PlayOnObject(phoneSMS); }
    static void StopPhoneSMS() { StopOnObject(phoneSMS); }
    static void PlayPhotoCamera() { PlayOnObject(photoCamera); }
    static void StopPhotoCamera() { StopOnObject(photoCamera); }
    static void PlayPhoneEndCall() { PlayOnObject(phoneEndCall); }
    static void StopPhoneEndCall() { StopOnObject(phoneEndCall); }
    static void PlayDoorBoom() { PlayOnObject(doorBoom); }
    static void StopDoorBoom() { StopOnObject(doorBoom); }
    static void PlayGlassBroken() { PlayOnObject(glassBroken); }
    static void StopGlassBroken() { StopOnObject(glassBroken); }
    // The underscore belongs to the member's name only. The child and the cue are called
    // "DoorLock", and those of the next pair "PhoneVibration".
    static void Play_DoorLock() { PlayOnObject(_DoorLock); }
    static void Stop_DoorLock() { StopOnObject(_DoorLock); }
    static void PlayPhoneVibration() { PlayOnObject(_PhoneVibration); }
    static void StopPhoneVibration() { StopOnObject(_PhoneVibration); }
    // The three interface clicks are bound but are no cues: SoundAction("Click_Next") logs an
    // unknown cue, while PlayClickNext plays the sound.
    static void PlayClickInterface() { PlayOnObject(clickInterface); }
    static void StopClickInterface() { StopOnObject(clickInterface); }
    static void PlayClickChoiceser() { PlayOnObject(clickChoiceser); }
    static void StopClickChoiceser() { StopOnObject(clickChoiceser); }
    static void PlayClickNext() { PlayOnObject(clickNext); }
    static void StopClickNext() { StopOnObject(clickNext); }
    static void PlayOpenCloseDoor() { PlayOnObject(openCloseDoor); }
    static void StopOpenCloseDoor() { StopOnObject(openCloseDoor); }
    static void PlayOpenCloseDoor2() { PlayOnObject(openCloseDoor2); }
    static void StopOpenCloseDoor2() { StopOnObject(openCloseDoor2); }
    // A child apart from the one behind PlayDoorBell, with a source of its own, so stopping one
    // leaves the other playing.
    static void PlayDoorBells() { PlayOnObject(doorBells); }
    static void StopDoorBells() { StopOnObject(doorBells); }
    static void PlayFireworks() { PlayOnObject(fireworks); }
    static void StopFireworks() { StopOnObject(fireworks); }
    static void PlayMessageNotification() { PlayOnObject(messageNotification); }
    static void StopMessageNotification() { StopOnObject(messageNotification); }
    // Received and sent messages get a random pitch between 0.9 and 1.1 at each play. PlayOnObject
    // decides this by the child's name, so renaming the child would end it.
    static void PlayMessageReceived() { PlayOnObject(messageReceived); }
    static void StopMessageReceived() { StopOnObject(messageReceived); }
    static void PlayMessageSent() { PlayOnObject(messageSent); }
    static void StopMessageSent() { StopOnObject(messageSent); }
    static void PlayMessageTyping() { PlayOnObject(messageTyping); }
    static void StopMessageTyping() { StopOnObject(messageTyping); }
    static void PlayJumpWater() { PlayOnObject(jumpWater); }
    static void StopJumpWater() { StopOnObject(jumpWater); }
    static void PlayPoliceSiren() { PlayOnObject(policeSiren); }
    static void StopPoliceSiren() { StopOnObject(policeSiren); }
    static void PlayCheers() { PlayOnObject(cheers); }
    static void StopCheers() { StopOnObject(cheers); }

    // A new effect needs a member here and a row in the bindings table; without the row it stays
    // empty and is never heard. fireArrow and fireBall have no methods of their own above and are
    // reached by the cues "FireArrow" and "FireBall".
    static inline Effect clock, phone, bell, calling, doorNock, doorNockLight, doorBell, doorOpen, phoneSMS,
        photoCamera, phoneEndCall, doorBoom, glassBroken, _DoorLock, _PhoneVibration, clickInterface,
        clickChoiceser, clickNext, openCloseDoor, openCloseDoor2, doorBells, fireworks, messageNotification,
        messageReceived, messageSent, messageTyping, jumpWater, policeSiren, cheers, fireArrow, fireBall;

protected:
    // Has to run before any effect can be heard. Children are looked up by name here and nowhere
    // else, so one added to the hub later stays unbound.
    static void BindEffects(const engine::Object& hub);
    /// Nothing when the name is no effect cue.
    static const Effect* FindCue(std::string_view sound);
    // Shared by SoundAction and SoundStopAction, so that a wrong name is reported alike by both.
    static void LogUnknownCue(std::string_view sound);
};

}  // namespace quenby
