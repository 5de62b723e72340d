#include "engine/core/Log.h"
#include "stage/actors/ActorControl.h"

namespace quenby {
namespace {

using GlobalEnum::NameOf;

constexpr char emotionRoutine[] = "ChangeEmotionWeightSmooth";

}  // namespace

/// The last emotion asked for is the one shown once its blend ends: a blend already heading there goes on,
/// and one cut short has shown only the face it was leaving, so the next blend leaves that face.
void ActorControl::ChangeEmotion(std::string_view emotion) {
    const auto named = GlobalEnum::GetEnumType<ActorEmotion>(emotion);
    const ActorEmotion target = NameOf(named).empty() ? ActorEmotion::Neutral : named;
    if (target == emoToChange) return;

    StopRoutine(emotionRoutine);
    if (!std::exchange(isChangingEmotion, false)) {
        emoCurrent = emoToChange;
        listEmoCurrent = listEmoToChange;
    }
    emoToChange = target;
    listEmoToChange = LayersOf(target);
    isChangingEmotion = true;
    if (Owner().IsActive()) {
        StartRoutine(emotionRoutine, ChangeEmotionWeightSmooth());
    } else {
        FinishEmotionChange();
    }
}

/// Kawaii, the first target, stands for no emotion where a figure has none for it.
std::vector<std::string> ActorControl::LayersOf(ActorEmotion emotion) const {
    if (myActorData) {
        const auto layers = myActorData->dicEmoParameter.find(NameOf(emotion));
        if (layers != myActorData->dicEmoParameter.end()) return layers->second;
    }
    if (emotion == ActorEmotion::Kawaii) return {};
    engine::Log::Warning(fmt::format("{} has no emotion \"{}\"", Owner().Name(), NameOf(emotion)));
    return myActorData ? EntryOf(myActorData->dicEmoParameter, "Neutral") : std::vector<std::string>();
}

engine::Routine ActorControl::ChangeEmotionWeightSmooth() {
    const auto restart = [this](const std::string& layer, float weight) {
        SetEmoLayer(layer, weight);
        anim->SetTrigger("Trigger_" + layer);
    };
    for (const std::string& layer : listEmoToChange) restart(layer, 0);
    for (const std::string& layer : listEmoCurrent) restart(layer, 1);
    co_await engine::NextFrame();
    FinishEmotionChange();
}

void ActorControl::FinishEmotionChange() {
    if (!std::exchange(isChangingEmotion, false) || !anim) return;
    for (const std::string& layer : listEmoCurrent) SetEmoLayer(layer, 0);
    for (const std::string& layer : listEmoToChange) SetEmoLayer(layer, 1);
}

void ActorControl::SetTriggerAfter() {
    anim->SetTrigger(NameOf(emoToChange));
    engine::Log::Info(fmt::format("3. {} -> {}", NameOf(emoCurrent), NameOf(emoToChange)));
}

void ActorControl::Talk(bool isOn) {
    if (!anim) return;
    singleLayer = "Talk";
    if (isOn) {
        ChangeSingleWeightSmoothON();
    } else {
        ChangeSingleWeightSmoothOFF();
    }
}

void ActorControl::HandInPocket() {
    if (isMan) singleLayer = "HandInPocket";
}

}  // namespace quenby
