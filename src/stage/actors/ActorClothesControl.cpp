/*
 * Dresses a figure either in one whole predefined outfit or in separate pieces for five slots, and
 * tints the pieces. `ChangeClothes` picks the way by `outfitOption`, and both ways share
 * `currentOutfit` and `selectedclothes`, so that each can take off what the other put on.
 * `ClothesSetting` runs a moment later, copies the result into the `equipped` fields and paints
 * it. Lookups check their index, and one that does not fit gives a default piece.
 */
#include "stage/actors/ActorClothesControl.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/SpriteMesh.h"

namespace quenby {
namespace {

using Wardrobe = ActorClothesControl;

// Pointers to members let a slot number select both the list to choose from and the field for the
// result.
struct SlotFields {
    std::vector<OutfitPiece> Wardrobe::*pieces;
    OutfitPiece Wardrobe::*equipped;
};

// The rows must stand in the order of `Slot`: 1 is `Jacket` and must reach the jackets. A new slot
// needs a row in the same place.
const SlotFields& FieldsOf(int slot) {
    static constexpr std::array<SlotFields, Wardrobe::SlotCount> slots{{
        {&Wardrobe::predefinedDresses, &Wardrobe::equippedDress},
        {&Wardrobe::predefinedJackets, &Wardrobe::equippedJacket},
        {&Wardrobe::predefinedTops, &Wardrobe::equippedTop},
        {&Wardrobe::predefinedBottoms, &Wardrobe::equippedBottom},
        {&Wardrobe::predefinedScarfs, &Wardrobe::equippedScarf},
    }};
    // A number outside 0 to 4, such as -1 or 5, falls back to the dress row instead of reading
    // past the table.
    return slots[slot >= 0 && slot < Wardrobe::SlotCount ? slot : Wardrobe::Dress];
}

struct PartGroup {
    engine::Color ColorPallete::*color;
    std::vector<std::string_view> parents;
};

// Each parent name stands in one group only, so a part is painted at most once.
const PartGroup partGroups[] = {
    {&ColorPallete::topColor,
     {"Gornji_Delovi", "HOLDER_RukaviL", "HOLDER_RukaviD", "HOLDER_NadlakticaL", "HOLDER_PodlakticaL",
      "HOLDER_RukaKuk_Gore", "HOLDER_RukaKuk_Dole"}},
    {&ColorPallete::jacketColor,
     {"Jakne", "Jakne_RukaL", "Jakne_RukaD", "Jakne_NadlakticaL", "Jakne_PodlakticaL", "Jakne_RukaKuk_Gore",
      "Jakne_RukaKuk_Dole", "Zadnji_delovi_odece"}},
    {&ColorPallete::bottomColor, {"Donji_Delovi", "Farmerke"}},
    {&ColorPallete::scarfColor, {"Marame"}},
};

int NumberOf(std::string_view id) {
    const auto number = engine::TryParseInt(id);
    if (!number) engine::Log::Warning(fmt::format("The wardrobe id \"{}\" is no number", id));
    return number.value_or(0);
}

bool Holds(const std::vector<OutfitPiece>& pieces, int index) {
    return index >= 0 && index < std::ssize(pieces);
}

// Index 0 passes without a warning even when the list is empty, so a caller must still fetch the
// piece through `PieceAt`.
int KnownIndex(const std::vector<OutfitPiece>& pieces, int index) {
    if (index == 0 || Holds(pieces, index)) return index;
    engine::Log::Warning(fmt::format("The wardrobe has no item {}", index));
    return 0;
}

OutfitPiece PieceAt(const std::vector<OutfitPiece>& pieces, int index) {
    return Holds(pieces, index) ? pieces[index] : OutfitPiece();
}

// Every other item is hidden, so an index that matches none, such as -1, hides them all. Empty
// references are skipped.
void ShowOnly(const std::vector<engine::Ref<engine::Object>>& items, int shown) {
    for (int i = 0; i < std::ssize(items); ++i) {
        if (items[i]) items[i]->SetActive(i == shown);
    }
}

}  // namespace

ENGINE_COMPONENT(ActorClothesControl);

void ColorPallete::Describe(engine::Type<ColorPallete>& type) {
    type.Field("dressColor", &ColorPallete::dressColor)
        .Field("jacketColor", &ColorPallete::jacketColor)
        .Field("topColor", &ColorPallete::topColor)
        .Field("bottomColor", &ColorPallete::bottomColor)
        .Field("scarfColor", &ColorPallete::scarfColor);
}

void ActorClothesControl::Describe(engine::Type<ActorClothesControl>& type) {
    type.Field("clothes", &Wardrobe::clothes)
        .Field("predefinedDresses", &Wardrobe::predefinedDresses)
        .Field("predefinedJackets", &Wardrobe::predefinedJackets)
        .Field("predefinedTops", &Wardrobe::predefinedTops)
        .Field("predefinedBottoms", &Wardrobe::predefinedBottoms)
        .Field("predefinedScarfs", &Wardrobe::predefinedScarfs)
        .Field("earrings", &Wardrobe::earrings)
        .Field("glasses", &Wardrobe::glasses)
        .Field("necklaces", &Wardrobe::necklaces)
        .Field("predefinedColors", &Wardrobe::predefinedColors)
        .Field("outfitOption", &Wardrobe::outfitOption)
        .Field("currentlyEquipped", &Wardrobe::currentlyEquipped)
        .Field("currentColors", &Wardrobe::currentColors)
        .Field("currentOutfit", &Wardrobe::currentOutfit)
        .Field("equippedDress", &Wardrobe::equippedDress)
        .Field("equippedJacket", &Wardrobe::equippedJacket)
        .Field("equippedTop", &Wardrobe::equippedTop)
        .Field("equippedBottom", &Wardrobe::equippedBottom)
        .Field("equippedScarf", &Wardrobe::equippedScarf)
        .Operation("ChangeClothes", &Wardrobe::ChangeClothes)
        .Operation("SetOutfitOption", &Wardrobe::SetOutfitOption);
}

const std::vector<OutfitPiece>& ActorClothesControl::PiecesOf(int slot) const {
    return this->*FieldsOf(slot).pieces;
}

OutfitPiece ActorClothesControl::Costume(std::string_view id) const {
    // Unlike `ChangeClothes`, this logs nothing and does not fall back for an index out of range:
    // with 10 outfits, "99" gives an empty piece here, while `ChangeClothes` puts on outfit 0.
    // Text that is no number counts as 0 in both.
    return PieceAt(clothes, engine::TryParseInt(id).value_or(0));
}

OutfitPiece& ActorClothesControl::EquippedIn(int slot) {
    return this->*FieldsOf(slot).equipped;
}

void ActorClothesControl::ChangeClothes(std::string_view id) {
    if (outfitOption == Custom) WearCustom();
    // The id is read only here, so a custom outfit causes no warning about it.
    if (outfitOption == Predefined) WearPredefined(KnownIndex(clothes, NumberOf(id)));
}

void ActorClothesControl::WearCustom() {
    predefinedEquipped = false;
    engine::Log::Info("Upadam u custom");
    PieceAt(clothes, selectedclothes).Dequip();
    // Pieces that were built before are left as they are, so whoever wants new indices worn must
    // empty `currentOutfit` first.
    if (!currentOutfit.empty()) return;

    // Short lists are filled up so that the loop can index all five slots: with three indices
    // stored, slots 3 and 4 get index 0. Longer lists are not cut.
    if (currentlyEquipped.size() < SlotCount) currentlyEquipped.resize(SlotCount);
    if (currentColors.size() < SlotCount) currentColors.resize(SlotCount);
    for (int slot = 0; slot < SlotCount; ++slot) {
        // The checked index is written back, so an unknown one does not stay in the list.
        currentlyEquipped[slot] = KnownIndex(PiecesOf(slot), currentlyEquipped[slot]);
        // Pieces are appended in slot order, which is what makes `currentOutfit[Top]` the top.
        currentOutfit.push_back(EquipClothes(slot, currentlyEquipped[slot], currentColors[slot]));
    }
    // Any dress but number 0 replaces top and bottom. With indices {2, 0, 4, 1, 0} all five are
    // put on, then top 4 and bottom 1 come off again, though their indices and pieces are kept.
    if (currentlyEquipped[Dress] == 0) return;
    currentOutfit[Top].Dequip();
    currentOutfit[Bottom].Dequip();
}

void ActorClothesControl::WearPredefined(int id) {
    predefinedEquipped = true;
    predefinedInd = selectedclothes = id;
    for (const OutfitPiece& piece : currentOutfit) piece.Dequip();
    engine::Log::Info("Upadam u predefinisane");
    // Every outfit comes off, not just the last one selected, and this must precede `Equip` or the
    // new one would come off too.
    for (const OutfitPiece& outfit : clothes) outfit.Dequip();
    PieceAt(clothes, id).Equip();
    // A figure that had no pieces gets five default ones, and counts as dressed from here on.
    if (currentOutfit.empty()) currentOutfit.resize(SlotCount);
}

// The piece is put on and returned but not recorded, so the caller must store it. Tinting is left
// to `PaintClothes`.
OutfitPiece ActorClothesControl::EquipClothes(int slot, int index, engine::Color /*color*/) {
    const OutfitPiece piece = PieceAt(PiecesOf(slot), KnownIndex(PiecesOf(slot), index));
    piece.Equip();
    return piece;
}

void ActorClothesControl::ChangeEarrings(std::string_view id) {
    ShowOnly(earrings, NumberOf(id));
}

void ActorClothesControl::ChangeGlasses(std::string_view id) {
    ShowOnly(glasses, NumberOf(id));
}

void ActorClothesControl::ChangeNecklaces(std::string_view id) {
    ShowOnly(necklaces, NumberOf(id));
}

void ActorClothesControl::PaintClothes() {
    // The shorter list sets the limit: five pieces with three colours paint slots 0 to 2.
    for (std::size_t slot = 0; slot < std::min(currentOutfit.size(), currentColors.size()); ++slot) {
        currentOutfit[slot].Paint(currentColors[slot]);
    }
}

void ActorClothesControl::PaintPredefinedPart(const engine::Object& part, int outfitIndex) const {
    for (const auto& [color, parents] : partGroups) {
        if (std::ranges::count(parents, part.Parent()->Name()) == 0) continue;
        // `at` throws when the outfit has no palette, but only for a part whose parent is in a
        // group.
        const ColorPallete& colors = predefinedColors.at(outfitIndex);
        // Dress parts hang under the same parents as tops, so the part's name tells them apart:
        // one containing "Haljina" takes the dress colour.
        const bool isDress = color == &ColorPallete::topColor && engine::Contains(part.Name(), "Haljina");
        part.GetComponent<engine::SpriteMesh>()->SetColor(isDress ? colors.dressColor : colors.*color);
    }
}

void ActorClothesControl::ClothesSettingFunc() {
    if (engine::Screens::Active().name != "RatingScene") StartRoutine(ClothesSetting());
}

engine::Routine ActorClothesControl::ClothesSetting() {
    // The state is read after the wait, so changes made during the 0.05 seconds are included.
    co_await engine::Seconds(0.05);
    for (int slot = 0; slot < SlotCount; ++slot) {
        if (predefinedEquipped) {
            // The fields do not follow the outfit's id here: the dress field takes item 1 of its
            // list, and the other four take item 0 of theirs.
            EquippedIn(slot) = PieceAt(PiecesOf(slot), slot == Dress ? 1 : 0);
        } else if (!currentOutfit.empty()) {
            // With neither a predefined outfit nor any pieces, the fields keep their values.
            EquippedIn(slot) = PieceAt(currentOutfit, slot);
        }
    }
    PaintClothes();
}

}  // namespace quenby
