/*
 * Fills the screen's choice lists by copying a template entry once for each choice. Colours come
 * from the story book's palettes, hair pictures from the component's own sprites, and clothes from
 * the actor's wardrobe. SetUp handles hair and colours, while clothes have their own entry point,
 * LoadCustomClothes. Entries must end up active and the template hidden, because the random draws
 * count the active children.
 */
#include "menus/rating/RatingManager.h"
#include "story/model/StoryState.h"

namespace quenby {
namespace {

using GlobalVariables::Book;

/// Adds a copy of the list's template, which stays in the list, hidden.
engine::Ref<engine::Object> AddEntry(const engine::Ref<engine::Object>& list, std::string_view item,
                                     std::string name) {
    const auto model = list->Find(item);
    const auto entry = model->Clone(list);
    entry->SetName(std::move(name));
    // From the second call on, the template is already hidden, so the copy has to be switched on
    // itself.
    entry->SetActive(true);
    model->SetActive(false);
    return entry;
}

}  // namespace

void RatingManager::SetUp() {
    LoadHairType();
    LoadHairColor();
    LoadEyeColor();
    LoadEyebrowColor();
    LoadShadeColor();
    LoadSkinColor();
    LoadLipsColor();
    LoadClothesColor();
}

void RatingManager::LoadHairType() const {
    for (std::size_t i = 0; i < hairTypes.size(); ++i) {
        const auto entry = AddEntry(hairTypeContent, "HairItem", std::to_string(i));
        entry->GetComponentInChildren<engine::Image>()->SetSprite(hairTypes[i]);
    }
}

void RatingManager::LoadHairColor() const {
    AddSwatches(hairColorContent, "ColorItem", Book().dicColorHair);
    AddSwatches(hairColorContent2, "ColorItem2", Book().dicColorHair2);
}

void RatingManager::LoadEyeColor() const {
    AddSwatches(eyesContent, "EyeItem", Book().dicColorEye);
}

void RatingManager::LoadEyebrowColor() const {
    AddSwatches(eyebrowColorContent, "EyebrowItem", Book().dicColorHair);
}

void RatingManager::LoadShadeColor() const {
    AddSwatches(shadeColorContent, "ShadesItem", Book().dicColorLips);
}

void RatingManager::LoadSkinColor() const {
    AddSwatches(skinContent, "SkinItem", Book().dicColorSkin);
}

void RatingManager::LoadLipsColor() const {
    AddSwatches(lipsContent, "LipsItem", Book().dicColorLips);
}

void RatingManager::LoadClothesColor() const {
    AddSwatches(clothesColorContent, "ColorClothes", Book().dicColorClothes);
}

void RatingManager::AddSwatches(const List& list, std::string_view item,
                                const TextMap<Record<MyColor>>& palette) const {
    // Walks the palette by number, not in map order, since text keys would sort "10" before "2".
    // The keys must therefore run from "0" without a gap.
    for (std::size_t i = 0; i < palette.size(); ++i) {
        const MyColor& color = *palette.at(std::to_string(i));
        const auto swatch = AddEntry(list, item, color.idCol)->Child(0)->GetComponent<engine::Image>();
        swatch->Owner().SetName(color.idCol);
        swatch->SetColor(color.col);
        if (color.shader != "vivid" && color.shader != "hard") continue;
        // Each swatch gets a material of its own; tinting the shared one would recolour all
        // swatches that use it.
        const auto material = (color.shader == "vivid" ? hairVivid : hairHard)->Copy();
        material->SetColor(color.col);
        swatch->SetMaterial(material);
    }
}

void RatingManager::LoadCustomClothes() const {
    LoadCustomDresses();
    LoadCustomJackets();
    LoadCustomTops();
    LoadCustomBottoms();
    LoadCustomScarfs();
}

// Names each entry after the piece's index in the wardrobe. With four pieces and `first` at 1, the
// entries are "1", "2" and "3"; with no pieces, nothing is added.
void RatingManager::AddPieces(const List& list, std::string_view item, ActorClothesControl::Slot slot,
                              int first) const {
    const auto count = std::ssize(actorMe->actorClothesControl->PiecesOf(slot));
    for (int i = first; i < count; ++i) AddEntry(list, item, std::to_string(i));
}

}  // namespace quenby
