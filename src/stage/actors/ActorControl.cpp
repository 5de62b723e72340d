/*
 * Prepares a figure when it is created and switches the props that belong to particular figures.
 * The object's name decides nearly everything: which actor data it gets, whether hair and
 * accessories are collected, and whether it may carry the bow or the helmet. `SetUp` therefore
 * cleans the name before it makes any of these lookups.
 */
#include "stage/actors/ActorControl.h"

#include "avatar/model/CatalogueFile.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "story/model/PlayerProfile.h"
#include "story/model/StoryIndexFile.h"
#include "story/model/StoryState.h"

namespace quenby {
namespace {

constexpr std::string_view bowPath = "SpriteMeshes/Body/SPRITE_Me_Weapon";

}  // namespace

ENGINE_COMPONENT(ActorControl);

void ActorControl::Describe(engine::Type<ActorControl>& type) {
    type.Field("actorClothesControl", &ActorControl::actorClothesControl)
        .Field("hairVivid", &ActorControl::hairVivid)
        .Field("hairHard", &ActorControl::hairHard)
        .Field("defaultMaterial", &ActorControl::defaultMaterial)
        .Field("listHeadWear", &ActorControl::listHeadWear)
        .Field("eyeLeft", &ActorControl::eyeLeft)
        .Field("eyeRight", &ActorControl::eyeRight)
        .Field("skinControl", &ActorControl::skinControl)
        .Field("isMan", &ActorControl::isMan)
        .Operation("ChangeEmotion", &ActorControl::ChangeEmotion)
        .Operation("Talk", &ActorControl::Talk)
        .Operation("SetTriggerAfter", &ActorControl::SetTriggerAfter)
        .Operation("HandInPocket", &ActorControl::HandInPocket)
        .Operation("RandomHairColor", &ActorControl::RandomHairColor)
        .Operation("SetClothes", &ActorControl::SetClothes)
        .Operation("WearSavedLook", &ActorControl::WearSavedLook)
        .Operation("SetRealClothesActorMe", &ActorControl::SetRealClothesActorMe)
        .Operation("SetMeBowWepon", &ActorControl::SetMeBowWepon)
        .Operation("SetTaivenHelmet", &ActorControl::SetTaivenHelmet)
        .Operation("SetTestActor", &ActorControl::SetTestActor)
        .Operation("TestTalk", &ActorControl::TestTalk)
        .Operation("SetTestEmo", &ActorControl::SetTestEmo)
        .Operation("SetTestClothes", &ActorControl::SetTestClothes)
        .Operation("SetTestHairType", &ActorControl::SetTestHairType)
        .Operation("SetTestAccessories", &ActorControl::SetTestAccessories);
}

void ActorControl::SetUp() {
    LoadClothes();
    // An instance named "Me(Clone)" becomes "Me"; without this the exact comparisons below and in
    // the prop methods would fail.
    Owner().SetName(engine::ReplaceAll(Owner().Name(), "(Clone)", ""));
    anim = GetComponent<engine::Animator>();
    // `ResetLocalPosition` returns the figure to this place.
    startPosition = Owner().LocalPosition();
    // For other figures the hair and accessory lists stay empty.
    if (Owner().Name() == "Me") FindHairAndAccessories();
    FindActorData();
}

// Hair parts lie three levels down: a child whose name starts with "Hair", then a style, then the
// part. Parts are appended, so a second call would list them twice.
void ActorControl::FindHairAndAccessories() {
    engine::Log::Info("Punim ombre listu");
    const auto meshes = Owner().Find("SpriteMeshes");
    if (!meshes) return;
    for (const auto& child : meshes->Children()) {
        if (child->Name().starts_with("ACC_")) listAccessories.push_back(child);
        if (!child->Name().starts_with("Hair")) continue;
        for (const auto& style : child->Children()) {
            for (const auto& part : style->Children()) {
                (engine::Contains(part->Name(), "Ombre") ? listHairOmbre : listHair).push_back(part);
            }
        }
    }
}

void ActorControl::FindActorData() {
    // This is a reference, so the book created below becomes the global one, and figures set up
    // later find it and skip the parsing.
    auto& book = GlobalVariables::storyBook;
    if (!book && engine::Screens::Active().name == developmentScreen) {
        book = std::make_shared<StoryBook>();
        Parser::ReadXMLBook();
        Parser::ReadEditorCharacter();
    }
    // The name up to the first underscore is the key, so "Me_2" would look up "Me". With no book
    // `myActorData` stays empty, which the emotion code allows for.
    if (book) myActorData = book->GetActorData(engine::Split(Owner().Name(), '_').front());
}

// Only the exact text "On" shows the bow; anything else, "on" included, hides it. For another
// figure it returns before the global state is touched.
void ActorControl::SetMeBowWepon(std::string_view onOff) {
    if (Owner().Name() != "Me") return engine::Log::Error("Samo Me moze da nosi Bow!");
    Owner().Find(bowPath)->SetActive(onOff == "On");
    // The text is also passed to the global state, beyond this figure.
    GlobalVariables::SetWeponBowOnMe(onOff);
}

engine::Ref<engine::Object> ActorControl::Bow() const {
    // The name is checked first, so other figures are not searched for the path.
    return Owner().Name() == "Me" ? Owner().Find(bowPath) : nullptr;
}

void ActorControl::SetTaivenHelmet(std::string_view onOff) {
    constexpr std::string_view helmet =
        "BONE_Hips/BONE_Spine_1/BONE_Spine_2/BONE_Spine_3/BONE_Neck/BONE_Head/SPRITE_Taivenko_Slem";
    if (Owner().Name() != "Taiven") return engine::Log::Error("Samo Taiven moze da nosi Helmet!");
    // The same exact "On" applies, but nothing is passed to the global state as it is for the bow.
    Owner().Find(helmet)->SetActive(onOff == "On");
}

}  // namespace quenby
