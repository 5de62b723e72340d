/*
 * Lets a tester try out talk, emotions, outfits, hair and accessories on a figure. SetTestActor
 * puts its figure in tempTestActor, which the talk and emotion hooks act on, while the clothes,
 * hair and accessory hooks change the figure they are called on.
 */
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "stage/actors/ActorControl.h"
#include "story/model/StoryState.h"

namespace quenby {
namespace {

constexpr int testOutfits = 9;

/// Moves on in `ids`, which are taken from the catalogue's list at the first step. Empty when there are none.
template <class T>
Record<T> Step(const TextMap<Record<T>>& catalogue, std::vector<std::string>& ids, int& position) {
    // The ids are collected once and kept; a catalogue that was empty is asked again at the next
    // step.
    if (ids.empty()) {
        for (const auto& [id, record] : catalogue) ids.push_back(id);
    }
    // Without this the remainder below would divide by zero.
    if (ids.empty()) return nullptr;
    // Moves before reading and wraps round: with three ids, position 2 leads to 0.
    position = (position + 1) % std::ssize(ids);
    return EntryOf(catalogue, ids[position]);
}

}  // namespace

void ActorControl::SetTestActor() {
    if (tempTestActor) {
        RemoveTestActor(tempTestActor);
        isTalk = tempTestActor->isTalk;
    }
    tempTestActor = this;
    Owner().SetActive(true);
    RefreshTalk();
}

void ActorControl::RefreshTalk() const {
    if (tempTestActor) tempTestActor->Talk(isTalk);
}

void ActorControl::TestTalk(engine::Ref<engine::Object> b) {
    if (!tempTestActor) return;
    const auto image = b->GetComponent<engine::Image>();
    // The button's colour holds the state: a green one starts the talk and turns red, and a red
    // one, with no green in it, stops it.
    tempTestActor->isTalk = image->GetColor().g > 0;
    image->SetColor(tempTestActor->isTalk ? engine::Color{1, 0, 0, 1} : engine::Color{0, 1, 0, 1});
    tempTestActor->RefreshTalk();
}

void ActorControl::SetTestEmo(engine::Ref<engine::Object> b) {
    if (!tempTestActor || !tempTestActor->myActorData) return;
    const std::string& emotion = b->GetComponentInChildren<engine::Label>()->Text();
    if (!tempTestActor->myActorData->dicEmoParameter.contains(emotion))
        return engine::Log::Error("Emotion : " + emotion + " : doesnt exist!!!");
    tempTestActor->ChangeEmotion(emotion);
}

void ActorControl::SetTestClothes(engine::Ref<engine::Object> b) {
    // The button's name is the outfit id. Only one character is accepted, and -1 marks anything
    // else as invalid.
    const int id = b->Name().size() == 1 ? engine::TryParseInt(b->Name()).value_or(-1) : -1;
    if (id < 0 || id >= testOutfits) return;
    // As a costume, since `SetClothes` alone leaves a look of separate pieces as it is.
    if (actorClothesControl) WearCostume(b->Name());
    // The next press wears the next outfit: "3" becomes "4", and "8" goes back to "0".
    b->SetName(std::to_string((id + 1) % testOutfits));
}

void ActorControl::SetTestHairType() {
    const auto style = Step(GlobalVariables::Book().dicHairType, listTestHairType, countHairType);
    if (style) SetHair(*style);
}

void ActorControl::SetTestAccessories() {
    const auto accessory =
        Step(GlobalVariables::Book().dicHairAccessories, listTestAccessories, countAccessories);
    if (accessory) SetAccessories(*accessory);
}

}  // namespace quenby
