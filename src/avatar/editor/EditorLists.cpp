/*
 * Fills the editor's lists and selects the saved item in each. A list holds one template item,
 * which is copied once for each catalogue entry or piece and then hidden. BuildPalette does this
 * for the colour lists and answers the item of the saved id, which the caller selects or merely
 * keeps. Ids are the numbers from 0 up written as text, and later code finds items by them, so a
 * copy's id must match its catalogue key or its index in the wardrobe.
 */
#include "avatar/editor/EditorChapterManager.h"
#include "avatar/editor/ItemList.h"
#include "avatar/model/SavedLook.h"
#include "engine/core/Fault.h"
#include "engine/render/Image.h"
#include "stage/actors/ActorControl.h"
#include "story/model/StoryState.h"

namespace quenby {

using namespace GlobalVariables;

// Made for a single call. It refers to the catalogue's map and does not own it.
struct EditorChapterManager::Palette {
    ObjectRef list;
    std::string_view templateName;
    const TextMap<Record<MyColor>>& colors;
    /// The child of an item that shows the colour.
    int swatchChild = 0;
    bool isHair = false;
};

/// Answers the item of the saved colour, if there is one.
auto EditorChapterManager::BuildPalette(const Palette& palette, std::string_view savedId) -> Item {
    const ObjectRef pattern = palette.list->Find(palette.templateName);
    for (std::size_t i = 0; i < palette.colors.size(); ++i) {
        // The keys must run from 0 without a gap. A map of three colours with the keys 0, 1 and 3
        // fails at i = 2.
        const Record<MyColor> color = EntryOf(palette.colors, std::to_string(i));
        if (!color)
            throw engine::Fault(fmt::format("{}: the catalogue has no colour {}", pattern->Path(), i));
        const ObjectRef swatch =
            ItemList::AddCopy(*pattern, color->idCol)->Owner().Child(palette.swatchChild);
        swatch->SetName(color->idCol);
        swatch->GetComponent<engine::Image>()->SetColor(color->col);
        if (palette.isHair) GiveHairMaterial(*swatch, *color);
    }
    // The template stays in the list, so code that walks the items has to pass over it, as
    // SelectSelectedColor does by skipping inactive ones.
    pattern->SetActive(false);
    return ItemList::Find(*palette.list, savedId);
}

void EditorChapterManager::GiveHairMaterial(engine::Object& swatch, const MyColor& color) const {
    if (color.shader != "vivid" && color.shader != "hard") return;
    // Each swatch gets its own copy, because setting the colour on the shared material would tint
    // the other swatches too. Other shader names keep the image's present material.
    const auto material = (color.shader == "vivid" ? hairVivid : hairHard)->Copy();
    material->SetColor(color.col);
    swatch.GetComponent<engine::Image>()->SetMaterial(material);
}

void EditorChapterManager::Select(const Item& item) {
    // A saved id may have no item in the list. Then nothing is selected.
    if (item) item->SelectItem();
}

void EditorChapterManager::LoadHairType() {
    const ObjectRef pattern = hairTypeContent->Find("HairItem");
    // The index in hairTypes is the style's id, so reordering the thumbnails would change what a
    // saved id shows.
    for (std::size_t i = 0; i < hairTypes.size(); ++i) {
        const Item item = ItemList::AddCopy(*pattern, std::to_string(i));
        item->Owner().Child(0)->GetComponent<engine::Image>()->SetSprite(hairTypes[i]);
    }
    pattern->SetActive(false);
    Select(ItemList::Find(*hairTypeContent, GetAvatartHairTypeKey()));
}

void EditorChapterManager::LoadHairColor() {
    Select(BuildPalette({hairColorContent, "ColorItem", Book().dicColorHair, 0, true},
                        GetAvatartHairColorKey()));
    Select(BuildPalette({hairColorContent2, "ColorItem2", Book().dicColorHair2, 0, true},
                        GetAvatartHairColorKey2()));
}

void EditorChapterManager::LoadEyeColor() {
    // While eyeColorOption is NoEye, as it is at first, DetermineEye sets neither eye, so the
    // first eye's item is kept by hand here.
    oldEyeColorItem = BuildPalette({eyesContent, "EyeItem", Book().dicColorEye}, GetAvatartEyeColorKey());
    Select(oldEyeColorItem);
    Select(ItemList::Find(*eyesContent, GetAvatarEyeColorKey2()));
}

void EditorChapterManager::LoadEyebrowColor() {
    // Eyebrows use the hair colours, but their swatch is the item's third child, and they take no
    // hair material.
    Select(BuildPalette({eyebrowColorContent, "EyebrowItem", Book().dicColorHair, 2},
                        GetAvatarEyebrowColorKey()));
}

void EditorChapterManager::LoadShadeColor() {
    Select(BuildPalette({shadeColorContent, "ShadesItem", Book().dicColorLips, 1}, GetAvatarShadeColorKey()));
}

void EditorChapterManager::LoadSkinColor() {
    Select(BuildPalette({skinContent, "SkinItem", Book().dicColorSkin}, GetAvatartSkinColorKey()));
}

void EditorChapterManager::LoadLipsColor() {
    Select(BuildPalette({lipsContent, "LipsItem", Book().dicColorLips, 1}, GetAvatartLipsColorKey()));
}

void EditorChapterManager::LoadClothesColor() {
    // Kept but not selected, because a pick in this list would paint the clothes slot being
    // edited.
    oldClothesColor = BuildPalette({clothesColorContent, "ColorClothes", Book().dicColorClothes},
                                   GetAvatarClothesColorKey());
}

void EditorChapterManager::LoadClothesType() {
    // Picking from this list puts the figure into a predefined outfit, so a saved custom outfit
    // must not pass through here.
    if (WearsPredefined()) Select(ItemList::Find(*clothesContent, GetAvatartClothesTypeKey()));
}

void EditorChapterManager::LoadCustomClothes() {
    for (int slot = 0; const PieceList& row : PieceLists()) {
        const ObjectRef pattern = (this->*row.list)->Find(row.templateName);
        // Index 0 in the dress slot means no dress, so it gets no item. With four pieces in each
        // slot, the dress list has ids 1 to 3 and the others 0 to 3.
        const int first = slot == ActorClothesControl::Dress ? 1 : 0;
        for (int i = first; i < std::ssize(Wardrobe().PiecesOf(slot)); ++i)
            ItemList::AddCopy(*pattern, std::to_string(i));
        pattern->SetActive(false);
        ++slot;
    }
}

void EditorChapterManager::LoadEarringType() {
    Select(ItemList::Find(*earringContent, GetAvatarEarringTypeKey()));
}

void EditorChapterManager::LoadGlassesType() {
    Select(ItemList::Find(*glassesContent, chooseGlassesType));
}

void EditorChapterManager::LoadNecklaceType() {
    Select(ItemList::Find(*necklaceContent, chooseNecklaceType));
}

}  // namespace quenby
