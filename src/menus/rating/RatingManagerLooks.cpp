/*
 * Puts together a random look on the actor: skin, hair, face, accessories, clothes and pose, in
 * that order. Each choice is a number drawn below what its list offers, used as a text key into
 * the story book, as an accessory id or as an index into the wardrobe. Clothes go through
 * EquipAndPaint, which records them, so that CleanDesign can undress the actor before the next
 * outfit.
 */
#include "menus/rating/RatingManager.h"
#include "story/model/StoryState.h"

namespace quenby {
namespace {

using Chance = RatingManager::Chance;
using GlobalVariables::Book;
using Wardrobe = ActorClothesControl;

// True for the draws 51 to 99, so 49 times in 100.
bool Toss(Chance& chance) {
    return chance.Below(100) >= 51;
}

/// How many of the `available` things a list offers. Its hidden template is no entry.
int Offered(const engine::Ref<engine::Object>& list, std::size_t available) {
    // Two active entries and five things available give 2, so ids 0 and 1 can come up. Seven
    // entries for the same five give 5, which keeps the id within what exists.
    const auto entries = std::ranges::count_if(list->OwnedChildren(), &engine::Object::IsActiveSelf);
    return static_cast<int>(entries == 0 ? available : std::min<std::size_t>(entries, available));
}

template <class Items>
std::string DrawId(const Items& items, const engine::Ref<engine::Object>& list, Chance& chance) {
    return std::to_string(chance.Below(Offered(list, items.size())));
}

// The result refers to the record inside the map and is not a copy. The records must be keyed "0",
// "1" and so on without gaps, or the lookup fails.
template <class T>
const T& Draw(const TextMap<Record<T>>& records, const engine::Ref<engine::Object>& list, Chance& chance) {
    return *records.at(DrawId(records, list, chance));
}

}  // namespace

void RatingManager::GenerateRandomGirl() {
    // The same generator goes by reference to every step, so each draw carries on where the last
    // one stopped.
    Chance chance = engine::Random::Fresh();
    actorMe->SetSkinColor(Draw(Book().dicColorSkin, skinContent, chance).col);
    DrawHair(chance);
    DrawFace(chance);
    DrawAccessories(chance);
    GenerateRandomOutfit(chance);
    SelectRandomPose(chance);
}

void RatingManager::DrawHair(Chance& chance) const {
    actorMe->SetHair(Draw(Book().dicHairType, hairTypeContent, chance));
    actorMe->SetHairColor(Draw(Book().dicColorHair, hairColorContent, chance));
    if (Toss(chance)) actorMe->SetHairColor2(Draw(Book().dicColorHair2, hairColorContent, chance));
}

void RatingManager::DrawFace(Chance& chance) const {
    const bool eyesMatch = Toss(chance);
    const engine::Color eye = Draw(Book().dicColorEye, eyesContent, chance).col;
    actorMe->SetEyeColor(eye);
    // Without a match the second eye gets a draw of its own, which may still land on the same
    // colour.
    actorMe->SetEyeColor2(eyesMatch ? eye : Draw(Book().dicColorEye, eyesContent, chance).col);
    actorMe->SetLipsColor(Draw(Book().dicColorLips, lipsContent, chance).col);
    actorMe->SetEyebrowColor(Draw(Book().dicColorHair, eyebrowColorContent, chance).col);
    actorMe->SetShadeColor(Draw(Book().dicColorLips, shadeColorContent, chance).col);
}

void RatingManager::DrawAccessories(Chance& chance) const {
    const Wardrobe& wardrobe = *actorMe->actorClothesControl;
    actorMe->SetGlasses(DrawId(wardrobe.glasses, glassesContent, chance));
    actorMe->SetNecklace(DrawId(wardrobe.necklaces, necklaceContent, chance));
    actorMe->SetEarrings(DrawId(wardrobe.earrings, earringsContent, chance));
}

void RatingManager::GenerateRandomOutfit(Chance& chance) {
    CleanDesign();
    // Either a top with a bottom or a dress, never both. Scarf and jacket are then tossed for
    // separately, so an outfit may have both or neither.
    if (Toss(chance)) {
        DrawPiece(Wardrobe::Top, topsContent, 0, chance);
        DrawPiece(Wardrobe::Bottom, bottomsContent, 0, chance);
    } else {
        DrawPiece(Wardrobe::Dress, dressesContent, 1, chance);
    }
    if (Toss(chance)) DrawPiece(Wardrobe::Scarf, scarfContent, 1, chance);
    if (Toss(chance)) DrawPiece(Wardrobe::Jacket, jacketsContent, 1, chance);
}

void RatingManager::DrawPiece(Wardrobe::Slot slot, const List& list, int first, Chance& chance) {
    const std::vector<OutfitPiece>& pieces = actorMe->actorClothesControl->PiecesOf(slot);
    const int count = Offered(list, pieces.size());
    // With three scarves, an unfilled list and `first` at 1, index 1 or 2 is drawn. With a single
    // scarf the test fails and none is put on.
    if (first < count) EquipAndPaint(pieces[chance.Range(first, count)], chance);
}

void RatingManager::EquipAndPaint(const OutfitPiece& piece, Chance& chance) {
    piece.Equip();
    piece.Paint(Draw(Book().dicColorClothes, clothesColorContent, chance).col);
    equipped.push_back(piece);
}

// Takes off just the pieces recorded here; clothes put on by other means stay. Emptying the record
// keeps the next call from taking the same pieces off twice.
void RatingManager::CleanDesign() {
    for (const OutfitPiece& piece : equipped) piece.Dequip();
    equipped.clear();
}

void RatingManager::SelectRandomPose(Chance& chance) const {
    actorMe->ChangeEmotion(poseNames.at(chance.Below(static_cast<int>(poseNames.size()))));
}

}  // namespace quenby
