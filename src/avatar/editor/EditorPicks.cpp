/*
 * Turns a pick in a list into a change on the preview figure and a remembered choice. Most pickers
 * look the item's id up in the catalogue, hand the result to the figure and then call Choose,
 * which stores the id, moves the mark and notes where the item's unlock is kept. The lookup comes
 * first, so an id that the catalogue lacks throws before the figure or the choice has changed.
 * Nothing is saved here.
 */
#include <algorithm>

#include "avatar/editor/EditorChapterManager.h"
#include "engine/core/Fault.h"
#include "engine/ui/Button.h"
#include "stage/actors/ActorControl.h"
#include "story/model/StoryState.h"

namespace quenby {
namespace {

using Catalogue = AvatarCatalogue;

/// What the catalogue holds for the item.
template <class T>
T Entry(Record<T> (Catalogue::*lookUp)(std::string_view) const, const EditorChapterManager::Item& item) {
    // The caller passes the catalogue method to use, so one function serves all the tables and
    // reports a missing id in the same way.
    const Record<T> record = (GlobalVariables::Book().*lookUp)(item->Id());
    if (!record) throw engine::Fault(item->Owner().Path() + ": the catalogue has no such id");
    return *record;
}

}  // namespace

/// Both eyes, or both hair colours, may share an item, whose mark then stays for the other.
void EditorChapterManager::Keep(Item& kept, const Item& item) {
    // The new item is stored before the search, or kept would always still match. Say both eyes
    // have item 4 and the first changes to 7: the second still keeps 4, so its mark stays. Picking
    // the same item again also leaves it marked.
    const Item previous = std::exchange(kept, item);
    const auto keepsPrevious = [&](const LookPart& part) { return this->*part.kept == previous; };
    if (previous && std::ranges::none_of(LookParts(), keepsPrevious)) previous->Deselect();
}

void EditorChapterManager::NoteUnlockPlace(const EditorScrollItem& item) {
    const LockableList* row = LockableListOf(item);
    // Skin colours and items in no lockable list leave the place as the last lockable pick set it.
    if (!row || row->list == &Self::skinContent) return;
    selectedCat = row->place.category;
    selectedSubCat = row->place.subCategory;
    unitName = row->place.unit;
}

void EditorChapterManager::Choose(std::string& choice, Item& kept, const Item& item) {
    choice = item->Id();
    Keep(kept, item);
    NoteUnlockPlace(*item);
}

void EditorChapterManager::SetHairType(Item item) {
    actorMe->SetHair(Entry(&Catalogue::GetHairType, item));
    Choose(chooseHairType, oldhairType, item);
}

void EditorChapterManager::ColorPickerHair(Item b) {
    actorMe->SetHairColor(Entry(&Catalogue::GetHairColor, b));
    Choose(chooseHairColor, oldHairColorItem, b);
}

void EditorChapterManager::ColorPickerHair2(Item b) {
    actorMe->SetHairColor2(Entry(&Catalogue::GetHairColor2, b));
    Choose(chooseHairColor2, oldHairColorItem2, b);
}

void EditorChapterManager::MatchHairColors() {
    if (chooseHairColor2 == chooseHairColor) return;
    // Passes the item from the roots' list, so roots and tips then keep the same item. Its id is
    // looked up among the second hair colours, so both catalogues need it.
    ColorPickerHair2(oldHairColorItem);
    btnReset->Owner().SetActive(true);
}

// BothEyes passes both tests and sets the two eyes from one item. NoEye passes neither, so the
// figure and the choices stay as they are.
void EditorChapterManager::DetermineEye(Item esi) {
    if (eyeColorOption == FirstEye || eyeColorOption == BothEyes) ColorPickerEye(esi);
    if (eyeColorOption == SecondEye || eyeColorOption == BothEyes) ColorPickerEye2(esi);
}

void EditorChapterManager::ColorPickerEye(Item b) {
    actorMe->SetEyeColor(Entry(&Catalogue::GetEyeColor, b).col);
    Choose(chooseEyeColor, oldEyeColorItem, b);
}

void EditorChapterManager::ColorPickerEye2(Item b) {
    actorMe->SetEyeColor2(Entry(&Catalogue::GetEyeColor2, b).col);
    Choose(chooseEyeColor2, oldEyeColorItem2, b);
}

void EditorChapterManager::ColorPickerEyebrow(Item b) {
    actorMe->SetEyebrowColor(Entry(&Catalogue::GetEyebrowColor, b).col);
    Choose(chooseEyebrowColor, oldEyebrowColor, b);
}

void EditorChapterManager::ColorPickerShade(Item b) {
    actorMe->SetShadeColor(Entry(&Catalogue::GetShadeColor, b).col);
    Choose(chooseShadeColor, oldShadeColor, b);
}

void EditorChapterManager::ColorPickerSkin(Item b) {
    actorMe->SetSkinColor(Entry(&Catalogue::GetSkinColor, b).col);
    Choose(chooseSkinColor, oldSkinColorItem, b);
}

void EditorChapterManager::ColorPickerLips(Item b) {
    actorMe->SetLipsColor(Entry(&Catalogue::GetLipsColor, b).col);
    Choose(chooseLipsColor, oldLipsColorItem, b);
}

void EditorChapterManager::ColorPickerClothes(Item b) {
    // Option 2 paints slot 1. The slot's colour lives in the wardrobe, while chooseClothesColor
    // holds just the last id picked for whichever slot.
    actorMe->SetClothesColor(clothesColoringOption - 1, Entry(&Catalogue::GetClothesColor, b).col);
    Choose(chooseClothesColor, oldClothesColor, b);
}

void EditorChapterManager::SetClothesType(Item item) {
    Wardrobe().SetOutfitOption(ActorClothesControl::Predefined);
    actorMe->SetClothes(Entry(&Catalogue::GetClothesType, item).idClothes);
    Choose(chooseClothesType, oldClothesType, item);
    // The wardrobe is now on a predefined outfit, so this clears the marks in all the lists of
    // pieces.
    MarkPieces();
}

void EditorChapterManager::SetEarringType(Item item) {
    actorMe->SetEarrings(Entry(&Catalogue::GetAvatarEarringType, item).idEarring);
    Choose(chooseEarringType, oldEarrings, item);
}

void EditorChapterManager::SetGlassesType(Item item) {
    // The id goes to the figure as it is, with no catalogue lookup, so an unknown one is not
    // caught here. Necklaces work the same way.
    actorMe->SetGlasses(item->Id());
    Choose(chooseGlassesType, oldGlasses, item);
}

void EditorChapterManager::SetNecklaceType(Item item) {
    actorMe->SetNecklace(item->Id());
    Choose(chooseNecklaceType, oldNecklace, item);
}

}  // namespace quenby
