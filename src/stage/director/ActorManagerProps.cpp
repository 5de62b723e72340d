/*
 * Plays the prop animations that go with the story's actors: phones, money, a scarf, the clock,
 * the kiss and the flowers. The wanted animation waits as a name in GlobalVariables::strAnimActor;
 * AnimationActor takes it, and RunPropAnimation picks a branch by that name and the object's own.
 * The clock is a routine named "AnimaClock" that counts in animaH and animaMin. The kiss and the
 * flowers share the members actor and animMode, which KissAnimation fills and CheckFinishChoiceser
 * may use later.
 */
#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Graphic.h"
#include "engine/render/ParticleSystem.h"
#include "menus/panels/MenuManager.h"
#include "stage/director/ActorManager.h"
#include "stage/director/StagePaths.h"
#include "stage/props/PhoneManager.h"
#include "stage/props/SMSManager.h"
#include "story/model/StoryState.h"

namespace quenby {
namespace {

using engine::Animator;
using engine::Contains;
using engine::Object;
using engine::Ref;
namespace Log = engine::Log;

constexpr std::string_view clockPath = "HolderTexBox/Image/Shadow/Clock";
constexpr int lastClockHour = 40;

/// The prop that closes when the actor stops speaking, or the empty text.
std::string_view PropOf(std::string_view actorObject) {
    if (actorObject == "Actor_Narator_Clock") return clockPath;
    // A part of the name is enough here, so "Actor_Me_Phone" gives "Phone", whereas the cloud
    // needs exactly "Actor_Me".
    if (Contains(actorObject, "Phone")) return "Phone";
    if (actorObject == "Actor_Me") return "HolderTexBox/Cloud";
    if (actorObject == "Actor_Narator_SchoolBell") return "HolderTexBox/Image/Shadow";
    return {};
}

template <class T>
Ref<T> PhoneOf(const Object& actor) {
    return Stage::Require(actor, "Phone")->GetComponent<T>();
}

}  // namespace

void ActorManager::AnimationActor(Actor currActor) {
    // Taking the name puts "none" in its place, so one request runs at most once and a second call
    // finds nothing to do.
    const std::string animation = std::exchange(GlobalVariables::strAnimActor, "none");
    if (animation == "none") return Log::Info("Neman dodatnih animacija.");
    if (currActor && RunPropAnimation(animation, *currActor)) return;
    Log::Error(fmt::format("Neodgovarajuci format funkcije : {} - za Glumca: {}", animation,
                           currActor ? currActor->Name() : currentActor));
}

// Returns false when no branch fits, which AnimationActor turns into a log entry. The animation
// and the object must fit together: "SMSopen" is refused for an object without "SMS" in its name.
// Once a branch is chosen, a missing child is a Fault from Stage::Require and not a false.
bool ActorManager::RunPropAnimation(std::string_view animation, Object& object) {
    const auto isA = [&object](std::string_view kind) { return Contains(object.Name(), kind); };
    if ((animation == "SMSnotif" || animation == "SMSopen") && isA("SMS")) {
        PhoneOf<Animator>(object)->SetTrigger(animation == "SMSnotif" ? "notification" : "open");
    } else if ((animation == "SMSMe" || animation == "SMSOther") && isA("Chat")) {
        PhoneOf<SMSManager>(object)->AddMessage(animation == "SMSMe");
    } else if ((animation == "InCall" || animation == "Call") && (isA("Phone") || isA("phone"))) {
        PhoneOf<PhoneManager>(object)->InCall(animation == "InCall");
    } else if (animation == "Phone" && isA("Phone")) {
        _menuManager->PlayOpenSingleAnimaton(PhoneOf<Animator>(object));
    } else if ((animation == "MirselMaramaOn" || animation == "MirselMaramaOff") && GetActor("Mirsel")) {
        const auto scarf = Stage::Require(*GetActor("Mirsel"), "AnimaHolder/Mirsel/Sprites/MirselScarf");
        scarf->GetComponent<engine::Graphic>()->SetEnabled(animation == "MirselMaramaOn");
    } else if (animation == "Money" && object.Name() == "Actor_Oqa") {
        const auto money = Stage::Require(object, "Money")->GetComponent<engine::ParticleSystem>();
        // Stop comes first, so that Play begins from a stopped system even when the last run is
        // not over.
        money->Stop();
        money->Play();
    } else {
        return false;
    }
    return true;
}

void ActorManager::AnimationActorStop(Actor currActor) {
    const std::string_view prop = PropOf(currActor->Name());
    // The prop is looked up below the actor's own object. An empty path means that this actor has
    // no prop to close.
    if (!prop.empty()) Close(currActor->Find(prop));
}

// Angles count down from 360, with 30 degrees to an hour and 6 to a minute. At 3:30 "mala" gets
// 360 - 30 * 3.5 = 255 and "velika" 360 - 180 = 180. Hours past 12 need no wrapping: 15:00 gives
// -90, the same position as the 270 of 3:00.
void ActorManager::ClockSet(int h, int min) {
    const Actor speaker = GetCurrentActor();
    const Ref<Object> clock = speaker ? speaker->Find(clockPath) : nullptr;
    // Without a speaker or a clock below it the animation has nothing to turn, so its routine is
    // ended too.
    if (!clock) return StopRoutine("AnimaClock");
    const float hours = static_cast<float>(h), minutes = static_cast<float>(min);
    Stage::Require(*clock, "mala")->SetRotation(360 - 30 * (hours + minutes / 60));
    Stage::Require(*clock, "velika")->SetRotation(360 - 6 * minutes);
}

void ActorManager::AnimationClock(bool onOff) {
    animaH = animaMin = 0;
    // The old routine ends before a new one starts, so a repeated start begins again at 0:00 and
    // never has two loops moving the same counters.
    StopRoutine("AnimaClock");
    if (onOff) StartRoutine("AnimaClock", AnimaClock());
}

engine::Routine ActorManager::AnimaClock() {
    ClockSet(0, 0);
    co_await engine::NextFrame();
    // A step adds one minute, and the hour goes up when the minutes wrap to 0, so 0:59 is followed
    // by 1:00. From 0:00 the loop takes 40 * 60 = 2400 steps.
    while (animaH < lastClockHour) {
        animaMin = (animaMin + 1) % 60;
        if (animaMin == 0) ++animaH;
        ClockSet(animaH, animaMin);
        co_await engine::Seconds(0.005);
    }
}

void ActorManager::FinishAnimationClock() {
    Stage::Require("Talk/BlackCoverChoiceser")->SetAnchoredPosition({0, 2000});
}

void ActorManager::KissAnimation(std::string kissed, std::string mode) {
    actor = std::move(kissed);
    animMode = std::move(mode);
    // "Move" alone acts at once. Another mode stays in the shared members until
    // CheckFinishChoiceser runs it.
    if (animMode == "Move") RunKiss();
}

void ActorManager::CheckFinishChoiceser() {
    RunKiss();
    // With "none" in both members a repeated call does nothing, because RunKiss does not know that
    // mode.
    actor = animMode = "none";
}

void ActorManager::RunKiss() {
    static const TextMap<int> modes{{"Kiss", 1}, {"Slap", 2}, {"Push", 3}};
    // An unknown mode leaves here, before Require could throw for a missing object or modes.at for
    // a missing key.
    if (animMode != "Move" && !modes.contains(animMode)) return;
    const Ref<Object> kiss = Stage::Require(Stage::InTalk("Me_" + actor));
    if (animMode == "Move") {
        kiss->SetActive(true);
    } else {
        kiss->GetComponent<Animator>()->SetInteger("mode", modes.at(animMode));
    }
    kiss->SetAsLastSibling();
}

void ActorManager::FlowerAnimation(std::string giver, std::string mode) {
    // These members also hold a kiss that waits for CheckFinishChoiceser, so starting the flowers
    // replaces it.
    actor = std::move(giver);
    animMode = std::move(mode);
    const Ref<Object> flowers = Stage::Require(Stage::InTalk("Flower_" + actor));
    flowers->SetActive(true);
    flowers->SetAsLastSibling();
}

}  // namespace quenby
