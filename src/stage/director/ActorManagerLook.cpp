/*
 * Dresses the figures on the stage and keeps the story's record of the outfit in step. Methods
 * that cannot do without a figure reach it through Stage::Require, which throws when the path
 * leads nowhere. Those that may run in a scene without the heroine look her up on the spot and do
 * nothing when she is absent. Outfits go to her ActorControl, the saved look is copied into
 * GlobalVariables as well, and added clothes are written to SaveManager.
 */
#include <fmt/format.h>

#include "avatar/model/SavedLook.h"
#include "engine/core/Log.h"
#include "stage/actors/ActorControl.h"
#include "stage/director/ActorManager.h"
#include "stage/director/StagePaths.h"
#include "story/model/PlayerProfile.h"
#include "story/model/SaveManager.h"

namespace quenby {
namespace {

using engine::Ref;

constexpr std::string_view heroinePath = "Actors/Me/Me";

/// Empty in a scene without her.
Ref<ActorControl> Heroine() {
    return engine::FindComponent<ActorControl>(heroinePath);
}

Ref<ActorControl> RequireFigure(std::string_view path) {
    return Stage::Require(path)->GetComponent<ActorControl>();
}

}  // namespace

// Leaves the two screens named here alone. The outfit that WearSavedLook returns goes into both
// globals, so that they hold the same value.
void ActorManager::PutOnSavedLook() {
    const std::string& screen = engine::Screens::Active().name;
    if (screen == "EditorCharacter" || screen == "RatingScene" || !Heroine()) return;
    const std::string outfit = Heroine()->WearSavedLook();
    GlobalVariables::SetMyClothes(outfit);
    GlobalVariables::SetAvatartClothesType(outfit);
}

void ActorManager::ChangeClothes(const std::string& typeClothe) {
    RequireFigure(heroinePath)->WearCostume(typeClothe);
}

void ActorManager::RevertClothes() {
    const Ref<ActorControl> heroine = Heroine();
    if (!heroine) return;
    // currentOutfit is emptied before LoadClothes runs, and the saved look goes on last, over
    // whatever was loaded.
    if (heroine->actorClothesControl) heroine->actorClothesControl->currentOutfit.clear();
    heroine->LoadClothes();
    PutOnSavedLook();
}

void ActorManager::SaveClothes() {
    if (const Ref<ActorControl> heroine = Heroine()) heroine->SaveClothes();
}

void ActorManager::AddRemoveClothes(std::string_view typeClothe, bool add) {
    if (!Heroine()) return;
    // The name is written only when clothes are added. Removing them sets the flag to 0 and leaves
    // the stored name as it was.
    if (add) SaveManager::SetString("addedClothes", typeClothe);
    SaveManager::SetInt("hasAddedClothes", add);
    SaveManager::Save();
}

void ActorManager::SetBowMe(const std::string& active) {
    RequireFigure(heroinePath)->SetMeBowWepon(active);
}

std::vector<ActorManager::Actor> ActorManager::CostumeShown(std::string_view typeClothe) const {
    const Ref<ActorControl> heroine = Heroine();
    // No heroine and no clothes control both give an empty list, so a caller can loop over the
    // result without a check.
    if (!heroine || !heroine->actorClothesControl) return {};
    return heroine->actorClothesControl->Costume(typeClothe).outfit;
}

ActorManager::Actor ActorManager::BowShown() const {
    const Ref<ActorControl> heroine = Heroine();
    return heroine ? heroine->Bow() : nullptr;
}

void ActorManager::SetHelmetTaiven(const std::string& active) {
    RequireFigure("Actors/Taiven/Taiven")->SetTaivenHelmet(active);
}

void ActorManager::ChangeHairStyle(std::string_view typeHair, std::string_view actorName) {
    GlobalEnum::GetEnumType<GlobalEnum::HairType>(typeHair);
    if (!GetActor(actorName)) engine::Log::Error(fmt::format("Ne postoji actor : -{}-", actorName));
}

void ActorManager::ResetLocalPosition(std::string_view actorName) {
    const Actor figure = GetActor(actorName);
    if (!figure) return engine::Log::Error(fmt::format("ResetLocalPosition( {})", actorName));
    figure->GetComponent<ActorControl>()->ResetLocalPosition();
}

// An unknown actor, or one without an ActorControl, is passed over silently, while
// ResetLocalPosition logs an unknown name.
void ActorManager::ChangeEmotion(std::string_view actorName, ActorEmotion emotion) {
    const Actor figure = GetActor(actorName);
    if (const auto puppet = figure ? figure->GetComponent<ActorControl>() : nullptr)
        puppet->ChangeEmotion(GlobalEnum::NameOf(emotion));
}

}  // namespace quenby
