/*
 * Supplies the fixed tables that let the avatar editor handle its many lists with the same loops.
 * The rows hold pointers to members of EditorChapterManager rather than values, so one static
 * table serves any instance and is resolved with `this->*row.list` at the moment of use.
 * LockableLists decides where an unlock is stored: items of its lists go to the unlock file, items
 * of other lists get a saved key of their own.
 */
#include <algorithm>

#include "avatar/editor/EditorChapterManager.h"
#include "avatar/model/SavedLook.h"

namespace quenby {

// The columns of a row must all speak of the same part of the look, since a member swapped with
// one of the same type still compiles. eyesContent stands in two rows because one list serves both
// eye colours, while the two hair colours have a list each.
auto EditorChapterManager::LookParts() -> std::span<const LookPart> {
    using namespace GlobalVariables;
    // clang-format off
    static constexpr LookPart parts[] = {
        {&Self::hairTypeContent,     &Self::chooseHairType,     &Self::oldhairType,       GetAvatartHairTypeKey,    SetAvatartHairType},
        {&Self::hairColorContent,    &Self::chooseHairColor,    &Self::oldHairColorItem,  GetAvatartHairColorKey,   SetAvatartHairColor},
        {&Self::hairColorContent2,   &Self::chooseHairColor2,   &Self::oldHairColorItem2, GetAvatartHairColorKey2,  SetAvatartHairColor2},
        {&Self::eyesContent,         &Self::chooseEyeColor,     &Self::oldEyeColorItem,   GetAvatartEyeColorKey,    SetAvatartEyeColor},
        {&Self::eyesContent,         &Self::chooseEyeColor2,    &Self::oldEyeColorItem2,  GetAvatarEyeColorKey2,    SetAvatarEyeColor2},
        {&Self::eyebrowColorContent, &Self::chooseEyebrowColor, &Self::oldEyebrowColor,   GetAvatarEyebrowColorKey, SetAvatarEyebrowColor},
        {&Self::shadeColorContent,   &Self::chooseShadeColor,   &Self::oldShadeColor,     GetAvatarShadeColorKey,   SetAvatarShadeColor},
        {&Self::clothesContent,      &Self::chooseClothesType,  &Self::oldClothesType,    GetAvatartClothesTypeKey, SetAvatartClothesType},
        {&Self::skinContent,         &Self::chooseSkinColor,    &Self::oldSkinColorItem,  GetAvatartSkinColorKey,   SetAvatartSkinColor},
        {&Self::lipsContent,         &Self::chooseLipsColor,    &Self::oldLipsColorItem,  GetAvatartLipsColorKey,   SetAvatartLipsColor},
        {&Self::earringContent,      &Self::chooseEarringType,  &Self::oldEarrings,       GetAvatarEarringTypeKey,  SetAvatarEarringType},
        {&Self::glassesContent,      &Self::chooseGlassesType,  &Self::oldGlasses,        GetAvatarGlassesTypeKey,  SetAvatarGlassesType},
        {&Self::necklaceContent,     &Self::chooseNecklaceType, &Self::oldNecklace,       GetAvatarNecklaceTypeKey, SetAvatarNecklaceType},
    };
    // clang-format on
    return parts;
}

// Each text contains "Item", the mark by which ItemList::Items skips a child.
auto EditorChapterManager::PieceLists() -> std::span<const PieceList> {
    // The returned span only points at the rows, so the array has to be static to outlive the
    // call.
    static constexpr PieceList lists[] = {
        {&Self::dressesContent, &Self::oldDressItem, "HaljinaItem"},
        {&Self::jacketsContent, &Self::oldJacketItem, "JaknaItem"},
        {&Self::topsContent, &Self::oldTopItem, "TopItem"},
        {&Self::bottomsContent, &Self::oldBottomItem, "BottomItem"},
        {&Self::scarfContent, &Self::oldScarfItem, "SalItem"},
    };
    return lists;
}

// The last number caps what a fresh unlock state gives away: ids below the smaller of it and the
// list's child count are free. With 2 and six children, ids 0 and 1 are free and 2 is locked; with
// 999 the bound is the child count, six.
auto EditorChapterManager::LockableLists() -> std::span<const LockableList> {
    static constexpr LockableList lists[] = {
        {&Self::skinContent, {"Basic", "Skin", "SkinType"}, 999},
        {&Self::hairTypeContent, {"Basic", "HairType", "Hair"}, 10},
        {&Self::lipsContent, {"Makeup", "Lipstick", "Lips"}, 999},
        {&Self::eyebrowColorContent, {"Makeup", "Eyebrows", "Eyebrow"}, 999},
        {&Self::shadeColorContent, {"Makeup", "Shade", "Shades"}, 999},
        {&Self::dressesContent, {"Clothes", "Dress", "Dresses"}, 2},
        {&Self::topsContent, {"Clothes", "Top", "Tops"}, 2},
        {&Self::bottomsContent, {"Clothes", "Bottom", "Bottoms"}, 2},
        {&Self::jacketsContent, {"Clothes", "Jacket", "Jackets"}, 1},
        {&Self::scarfContent, {"Clothes", "Scarf", "Scarfs"}, 1},
        {&Self::earringContent, {"Accessories", "Earring", "Earrings"}, 2},
        {&Self::glassesContent, {"Accessories", "Glass", "Glasses"}, 2},
        {&Self::necklaceContent, {"Accessories", "Necklace", "Necklaces"}, 2},
    };
    return lists;
}

// Matches by identity: the parent of the item's object must be the very object that the row's list
// refers to. Null means that no row covers the item, as with clothesContent.
auto EditorChapterManager::LockableListOf(const EditorScrollItem& item) const -> const LockableList* {
    const auto lists = LockableLists();
    const auto found = std::ranges::find_if(
        lists, [&](const LockableList& row) { return this->*row.list == item.Owner().Parent(); });
    // The pointer leads into the static table, not the local span, so callers may keep it.
    return found == lists.end() ? nullptr : &*found;
}

}  // namespace quenby
