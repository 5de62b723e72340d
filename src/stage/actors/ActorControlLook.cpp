/*
 * Changes how a figure looks. Hair parts and accessories are switched on and off by object name,
 * hair layers and eyes are coloured directly, skin and make-up colours go to skinControl, and
 * garments go to actorClothesControl. The eye, skin and jewellery setters skip a null target, so a
 * figure that lacks the part can take the same calls. LoadClothes and SaveClothes carry the
 * wardrobe's option, indexes and colours from and to Parser.
 */
#include "avatar/model/OutfitFile.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "stage/actors/ActorControl.h"

namespace quenby {

void ActorControl::SetHair(const HairType& style) {
    // The whole name has to match, so choosing a style also hides the parts of the one before. For
    // a back named "B1" this shows "B1" in listHair and "B1_Ombre" in listHairOmbre.
    const auto show = [&style](const Objects& parts, const std::string& suffix) {
        for (const auto& part : parts) {
            const std::string& name = part->Name();
            part->SetActive(name == style.back + suffix || name == style.front + suffix ||
                            name == style.side + suffix);
        }
    };
    show(listHair, "");
    show(listHairOmbre, "_Ombre");
    for (const auto& part : listHeadWear) part->SetActive(engine::Contains(part->Name(), style.headWear));
}

void ActorControl::SetHairColor2(const MyColor& mCol) {
    engine::Log::Info("Postavljam Ombre kosu" + mCol.idCol);
    ColorHair(listHairOmbre, mCol);
}

void ActorControl::ColorHair(const Objects& parts, const MyColor& mCol) const {
    // A shader name other than "vivid" or "hard" gets defaultMaterial.
    const auto& material = mCol.shader == "vivid"  ? hairVivid
                           : mCol.shader == "hard" ? hairHard
                                                   : defaultMaterial;
    for (const auto& part : parts) {
        // A part with children is treated as a group: the children are coloured and the part
        // itself is not. Each layer reached here must carry a Graphic.
        for (const auto& layer : part->ChildCount() > 0 ? part->Children() : Objects{part}) {
            const auto mesh = layer->GetComponent<engine::Graphic>();
            mesh->SetColor(mCol.col);
            mesh->SetMaterial(material);
        }
    }
}

void ActorControl::SetAccessories(const HairAccessories& accessory) {
    for (const auto& object : listAccessories) object->SetActive(object->Name() == "ACC_" + accessory.name);
}

void ActorControl::SetEyeColor(engine::Color color) {
    if (eyeLeft) eyeLeft->SetColor(color);
}

void ActorControl::SetEyeColor2(engine::Color color) {
    if (eyeRight) eyeRight->SetColor(color);
}

void ActorControl::SetSkinColor(engine::Color color) {
    if (skinControl) skinControl->ChangeSkinColor(color);
}

void ActorControl::SetLipsColor(engine::Color color) {
    if (skinControl) skinControl->ChangeLipsColor(color);
}

void ActorControl::SetEyebrowColor(engine::Color color) {
    if (skinControl) skinControl->ChangeEyebrowColor(color);
}

void ActorControl::SetShadeColor(engine::Color color) {
    if (skinControl) skinControl->ChangeShadeColor(color);
}

void ActorControl::SetClothes(std::string_view id) {
    if (actorClothesControl) actorClothesControl->ChangeClothes(id);
}

// Needs actorClothesControl to be set. The old pieces are hidden first, and the option becomes
// Predefined before SetClothes runs, so that the change is made as a costume.
void ActorControl::WearCostume(std::string_view id) {
    DequipClothes();
    actorClothesControl->currentOutfit.clear();
    actorClothesControl->SetOutfitOption(ActorClothesControl::Predefined);
    SetClothes(id);
}

void ActorControl::SetEarrings(std::string_view id) {
    if (actorClothesControl) actorClothesControl->ChangeEarrings(id);
}

void ActorControl::SetGlasses(std::string_view id) {
    if (actorClothesControl) actorClothesControl->ChangeGlasses(id);
}

void ActorControl::SetNecklace(std::string_view id) {
    if (actorClothesControl) actorClothesControl->ChangeNecklaces(id);
}

void ActorControl::SetClothesColor(int slot, engine::Color color) {
    const auto wardrobe = GetComponent<ActorClothesControl>();
    // The colour is recorded even while currentOutfit is empty; only the painting is skipped then.
    wardrobe->currentColors.at(slot) = color;
    if (!wardrobe->currentOutfit.empty()) wardrobe->currentOutfit.at(slot).Paint(color);
}

// Hides the present pieces, then takes over the saved values. It equips nothing itself.
void ActorControl::LoadClothes() {
    if (!actorClothesControl) return;
    DequipClothes();
    const ClothesData outfit = Parser::LoadClothes();
    actorClothesControl->currentlyEquipped = outfit.indexes;
    actorClothesControl->currentColors = outfit.colors;
    actorClothesControl->outfitOption = outfit.outfitOption;
}

void ActorControl::SaveClothes() {
    if (!actorClothesControl) return;
    const ActorClothesControl& wardrobe = *actorClothesControl;
    Parser::SaveOutfit({wardrobe.outfitOption, wardrobe.currentlyEquipped, wardrobe.currentColors});
}

void ActorControl::DequipClothes() {
    if (!actorClothesControl) return;
    for (int slot = 0; slot < ActorClothesControl::SlotCount; ++slot) {
        for (const OutfitPiece& piece : actorClothesControl->PiecesOf(slot)) piece.Dequip();
    }
}

}  // namespace quenby
