#pragma once

#include <string_view>
#include <vector>

#include "stage/actors/OutfitPiece.h"

namespace quenby {

/// The five colours of a predefined outfit.
struct ColorPallete {
    static void Describe(engine::Type<ColorPallete>& type);

    engine::Color dressColor, jacketColor, topColor, bottomColor, scarfColor;
};

/// The wardrobe of a figure and what it wears: one predefined outfit, or a tinted piece in each of five
/// slots. An outfit id or piece index that the wardrobe lacks is logged, and 0 is taken for it.
class ActorClothesControl final : public engine::Component {
public:
    enum Slot { Dress, Jacket, Top, Bottom, Scarf, SlotCount };
    enum Option { Predefined, Custom };

    static void Describe(engine::Type<ActorClothesControl>& type);

    /// Dresses the figure as `outfitOption` says. A custom outfit ignores the id, and is built only while
    /// `currentOutfit` is empty.
    void ChangeClothes(std::string_view id);
    OutfitPiece EquipClothes(int slot, int index, engine::Color color);
    /// The pieces that a slot can hold; the dresses for a number that is no slot.
    const std::vector<OutfitPiece>& PiecesOf(int slot) const;
    /// The predefined outfit that `ChangeClothes` puts on for an id; empty for an id that the wardrobe lacks.
    OutfitPiece Costume(std::string_view id) const;
    /// The `equipped` field of a slot; the dress for a number that is no slot.
    OutfitPiece& EquippedIn(int slot);
    /// An id past the end shows none.
    void ChangeEarrings(std::string_view id);
    void ChangeGlasses(std::string_view id);
    void ChangeNecklaces(std::string_view id);
    void AddRemoveClothes(std::string_view /*id*/, bool /*add*/) {}

    void PaintClothes();
    void PaintPredefinedPart(const engine::Object& part, int outfitIndex) const;
    /// In a moment, refreshes the `equipped` fields and paints the pieces.
    void ClothesSettingFunc();
    engine::Routine ClothesSetting();

    void SetOutfitOption(int option) { outfitOption = option == Predefined ? Predefined : Custom; }
    bool GetPredefinedEquipped() const { return predefinedEquipped; }
    void SetPredefinedEquipped(bool value) { predefinedEquipped = value; }
    int GetPredefinedInd() const { return predefinedInd; }
    void SetPredefinedInd(int value) { predefinedInd = value; }

    void Start() override { ClothesSettingFunc(); }

    /// The predefined outfits, by id.
    std::vector<OutfitPiece> clothes;
    std::vector<OutfitPiece> predefinedDresses, predefinedJackets, predefinedTops, predefinedBottoms,
        predefinedScarfs;
    std::vector<engine::Ref<engine::Object>> earrings, glasses, necklaces;
    std::vector<ColorPallete> predefinedColors;

    int outfitOption = Predefined;
    /// By slot: the index of the piece, its colour, and the piece. The last is empty until the figure is
    /// dressed.
    std::vector<int> currentlyEquipped;
    std::vector<engine::Color> currentColors;
    std::vector<OutfitPiece> currentOutfit;
    OutfitPiece equippedDress, equippedJacket, equippedTop, equippedBottom, equippedScarf;
    bool predefinedEquipped = false;
    int predefinedInd = 0;
    /// The predefined outfit that was last shown.
    int selectedclothes = 0;

private:
    void WearCustom();
    void WearPredefined(int id);
};

}  // namespace quenby
