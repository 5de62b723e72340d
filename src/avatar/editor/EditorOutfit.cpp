/*
 * Keeps the custom outfit in step across the wardrobe's indexes, the figure and the marks in the
 * lists. An edit changes currentlyEquipped first. WearPieces then dresses the figure from it and
 * MarkPieces marks the lists from it, so the indexes are the source that the other two follow. A
 * revert puts the opening indexes and colours back and goes the same way. Slots count from 0 here,
 * while clothesColoringOption counts from 1.
 */
#include <algorithm>

#include "avatar/editor/EditorChapterManager.h"
#include "avatar/editor/ItemList.h"
#include "avatar/model/SavedLook.h"
#include "engine/core/Strings.h"
#include "engine/render/Image.h"
#include "stage/actors/ActorControl.h"

namespace quenby {

using enum ActorClothesControl::Slot;
using enum ActorClothesControl::Option;

ActorClothesControl& EditorChapterManager::Wardrobe() const {
    return *actorMe->actorClothesControl;
}

bool EditorChapterManager::WearsPredefined() const {
    return Wardrobe().outfitOption == Predefined;
}

void EditorChapterManager::EquipClothes(Item esi) {
    std::vector<int>& worn = Wardrobe().currentlyEquipped;
    const int slot = clothesColoringOption - 1;
    // The jacket and scarf came off for the predefined outfit, and stay off.
    if (WearsPredefined()) worn.at(Jacket) = worn.at(Scarf) = 0;
    // A dress and separates exclude each other. Picking a dress leaves the top and bottom indexes
    // alone, and MarkPieces then leaves those two unmarked.
    if (slot == Top || slot == Bottom) worn.at(Dress) = 0;
    worn.at(slot) = engine::ParseInt(esi->Id());
    // This switches the wardrobe to Custom, which MarkPieces needs, as it marks nothing while a
    // predefined outfit is worn.
    WearPieces();

    if (oldClothesType) oldClothesType->Deselect();
    MarkPieces();
    SelectSelectedColor(slot);
    NoteUnlockPlace(*esi);
}

/// Dresses the figure from the indexes and colours that a commit saves, so that the two cannot differ.
void EditorChapterManager::WearPieces() {
    ActorClothesControl& wardrobe = Wardrobe();
    actorMe->DequipClothes();
    wardrobe.currentOutfit.clear();
    // The option is set before SetClothes, as in the other places that dress the figure, so that
    // the clothes go on under the new option.
    wardrobe.SetOutfitOption(Custom);
    actorMe->SetClothes(chooseClothesType);
    wardrobe.PaintClothes();
    // Reads an entry for each slot, so SetClothes must have refilled the list that was cleared
    // above.
    for (int slot = 0; slot < SlotCount; ++slot) wardrobe.EquippedIn(slot) = wardrobe.currentOutfit[slot];
}

void EditorChapterManager::MarkPieces() {
    const std::vector<int>& worn = Wardrobe().currentlyEquipped;
    for (int slot = 0; slot < SlotCount; ++slot) {
        const PieceList& row = PieceLists()[slot];
        ItemList::UnmarkAll(*(this->*row.list));
        // The item is kept even if it goes unmarked. With no dress the index is 0, and since that
        // list starts at 1 the kept item is then null.
        const Item item = this->*row.kept = ItemList::Find(*(this->*row.list), std::to_string(worn.at(slot)));
        const bool isUnderDress = worn[Dress] != 0 && (slot == Top || slot == Bottom);
        if (item && !isUnderDress && !WearsPredefined()) item->SelectWithoutInvoking();
    }
}

void EditorChapterManager::SelectSelectedColor(int i) {
    const engine::Color color = Wardrobe().currentColors.at(i);
    for (const Item& item : ItemList::Items(*clothesColorContent)) {
        if (!item->Owner().IsActiveSelf()) continue;  // The template.
        if (item->Owner().Child(0)->GetComponent<engine::Image>()->GetColor() != color) continue;
        Keep(oldClothesColor, item);
        // Marks the swatch without acting on it, since a real pick would paint the slot again.
        item->SelectWithoutInvoking();
    }
}

ClothesData EditorChapterManager::StoreClothesData() {
    ActorClothesControl& wardrobe = Wardrobe();
    // Writes the 0 into the live wardrobe as well as the answer, so storing also clears a jacket
    // that is no longer visible.
    if (JacketDequip()) wardrobe.currentlyEquipped.at(Jacket) = 0;
    return {WearsPredefined() ? Predefined : Custom, wardrobe.currentlyEquipped, wardrobe.currentColors};
}

// True when no part of any jacket in predefinedJackets is active, and so also when that list is
// empty.
bool EditorChapterManager::JacketDequip() const {
    return std::ranges::none_of(Wardrobe().predefinedJackets, [](const OutfitPiece& jacket) {
        return std::ranges::any_of(jacket.outfit, [](const ObjectRef& part) { return part->IsActive(); });
    });
}

void EditorChapterManager::RevertClothes() {
    // Indexes and colours go back first because WearPieces dresses the figure from them.
    Wardrobe().currentlyEquipped = startClothesData.indexes;
    Wardrobe().currentColors = startClothesData.colors;
    if (startClothesData.outfitOption != Predefined) {
        WearPieces();
    } else {
        Wardrobe().SetOutfitOption(Predefined);
        actorMe->SetClothes(GlobalVariables::GetAvatartClothesTypeKey());
    }
    SelectSelectedColor(clothesColoringOption - 1);
}

}  // namespace quenby
