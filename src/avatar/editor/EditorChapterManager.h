#pragma once

#include <span>
#include <string>
#include <vector>

#include "avatar/items/EditorScrollItem.h"
#include "avatar/model/ClothesData.h"
#include "avatar/model/UnlockFile.h"

namespace engine {
class Button;
class Label;
class Material;
class Sprite;
class Template;
class TextInput;
}  // namespace engine

namespace quenby {

class ActorClothesControl;
class ActorControl;
class EditorButton;
struct MyColor;

/// The avatar editor. Picks change only the preview figure and the choices here, until a commit saves them.
/// Its work is spread over the Editor*.cpp files by job.
class EditorChapterManager final : public engine::Component {
public:
    using Item = engine::Ref<EditorScrollItem>;
    using ObjectRef = engine::Ref<engine::Object>;
    enum EyeOption { FirstEye, BothEyes, SecondEye, NoEye = 4 };

    static void Describe(engine::Type<EditorChapterManager>& type);

    void SetUp() override;
    void Start() override;

    // EditorLists.cpp
    void LoadHairType();
    void LoadHairColor();
    void LoadEyeColor();
    void LoadEyebrowColor();
    void LoadShadeColor();
    void LoadClothesType();
    void LoadSkinColor();
    void LoadLipsColor();
    void LoadClothesColor();
    /// For a screen that has templates, and no items, in the five lists of pieces.
    void LoadCustomClothes();
    void LoadEarringType();
    void LoadGlassesType();
    void LoadNecklaceType();

    // EditorPicks.cpp
    void SetHairType(Item item);
    void ColorPickerHair(Item b);
    void ColorPickerHair2(Item b);
    /// Gives the tips the colour of the roots.
    void MatchHairColors();
    void DetermineEye(Item esi);
    void ColorPickerEye(Item b);
    void ColorPickerEye2(Item b);
    void ColorPickerEyebrow(Item b);
    void ColorPickerShade(Item b);
    void ColorPickerSkin(Item b);
    void ColorPickerLips(Item b);
    void ColorPickerClothes(Item b);
    void SetClothesType(Item item);
    void SetEarringType(Item item);
    void SetGlassesType(Item item);
    void SetNecklaceType(Item item);
    const std::string& GetSelectedCat() const { return selectedCat; }
    const std::string& GetSelectedSubCat() const { return selectedSubCat; }

    // EditorOutfit.cpp
    /// Puts the piece on in the slot that is being edited.
    void EquipClothes(Item esi);
    /// Marks the swatch of a slot's colour.
    void SelectSelectedColor(int i);
    ClothesData StoreClothesData();
    bool JacketDequip() const;
    void RevertClothes();

    // EditorLook.cpp
    /// Shows the saved look on the figure and in the lists. A revert sees to the outfit itself.
    void SetStartParameter(bool forRevert);
    void Revert();
    void OkButton();
    /// Saves the look, but never a locked outfit.
    void SetAllParamOK();
    int GetClothesType() const;
    void SetMyAvatarName(engine::Ref<engine::Label> label);
    void SetBtnMyAvatarName();

    // EditorCategories.cpp
    /// Leaving a category takes back a locked item that is being tried on.
    void SelectedCategory(ObjectRef button);
    void OpenSubCategoryMenu(ObjectRef go);
    void OpenClothesSubMenu(ObjectRef go);
    void CloseClothesSubMenu(ObjectRef go);
    void PredefinedClothes(ObjectRef go);
    void ChangeOmbreStatus(bool status) { ombre = status; }
    void ChangeClothesColoringOption(int i) { clothesColoringOption = i; }

    // EditorUnlocks.cpp
    void UnlockItems();
    void GenerateUnlocksState();
    void UpdateUnlocksIfNeeded();
    /// Unlocks every item that has a unit, whatever the unit says.
    void ReadUnlockState();
    static std::vector<int> ReadType(const engine::XmlElement& xe, std::string_view s);
    void UnlockClothes();
    /// Remembers an unlock: an outfit under its key, anything else in the unlock file.
    void UpdateUnlocks(Item esi);
    void UnlockPanelCoins() { lastSelected->UnlockWithCoins(); }
    void UnlockPanelAd() { lastSelected->DiscountVideo(); }

    int eyeColorOption = NoEye;
    /// Whether the second hair colour is picked on its own.
    bool ombre = false;
    Item lastSelected, lastUnlockedSelected;
    bool lastSelectedIsUnlocked = false;
    ObjectRef unlockPanel;
    engine::Asset<engine::Template> coinParticle;
    /// Its clicks lead back to the story.
    engine::Ref<engine::Button> pseudoOk;

private:
    using Self = EditorChapterManager;

    /// A saved part of the look: its list, the id chosen, and the item marked for it.
    struct LookPart {
        ObjectRef Self::*list;
        std::string Self::*choice;
        Item Self::*kept;
        std::string (*savedId)();
        void (*save)(std::string_view);
    };
    /// The list of one of the custom outfit's slots.
    struct PieceList {
        ObjectRef Self::*list;
        Item Self::*kept;
        std::string_view templateName;
    };
    struct LockableList {
        ObjectRef Self::*list;
        UnlockPlace place;
        /// How many of its items a new unlock file records as free.
        int freeLimit;
    };
    struct Palette;

    // EditorTables.cpp
    static std::span<const LookPart> LookParts();
    /// By slot.
    static std::span<const PieceList> PieceLists();
    static std::span<const LockableList> LockableLists();
    const LockableList* LockableListOf(const EditorScrollItem& item) const;

    ActorClothesControl& Wardrobe() const;
    bool WearsPredefined() const;
    Item BuildPalette(const Palette& palette, std::string_view savedId);
    void GiveHairMaterial(engine::Object& swatch, const MyColor& color) const;
    static void Select(const Item& item);
    void Keep(Item& kept, const Item& item);
    void NoteUnlockPlace(const EditorScrollItem& item);
    void Choose(std::string& choice, Item& kept, const Item& item);
    void WearPieces();
    void MarkPieces();
    void ReadSavedChoices();
    void MarkChoices();
    void FallBackInList();
    void TakeBackLockedPick();
    void TakeBackLockedOutfit();
    void HideOpenSubMenu();
    void ShowSubMenu(const ObjectRef& menu);

    ObjectRef hairTypeContent, hairColorContent, hairColorContent2, eyesContent, eyebrowColorContent,
        shadeColorContent, skinContent, lipsContent, clothesContent, clothesColorContent, dressesContent,
        jacketsContent, topsContent, bottomsContent, scarfContent, earringContent, glassesContent,
        necklaceContent;
    ObjectRef openSubCategoryMenu, desniHolder, HolderZaBojeOdece;
    engine::Ref<EditorButton> oldCategory;
    engine::Ref<ActorControl> actorMe;
    engine::Ref<engine::Button> btnReset;
    engine::Ref<engine::Label> textMyAvatarName;
    engine::Ref<engine::TextInput> textMyAvatarNameInput;
    engine::Asset<engine::Material> hairVivid, hairHard;
    /// The thumbnails of the hair styles, by id.
    std::vector<engine::Asset<engine::Sprite>> hairTypes;
    /// Makes a commit keep the opening outfit.
    bool notPurchasedClothesSelected = false;

    /// The slot being edited, counted from 1.
    int clothesColoringOption = 1;
    ClothesData startClothesData;
    UnlockFile unlocks;
    /// The place in the unlock file of the last lockable pick.
    std::string selectedCat, selectedSubCat, unitName;

    std::string chooseHairType = "0", chooseHairColor = "0", chooseHairColor2 = "0", chooseEyeColor = "0",
                chooseEyebrowColor = "0", chooseEyeColor2 = "0", chooseShadeColor = "0",
                chooseClothesType = "0", chooseClothesColor = "0", chooseSkinColor = "0",
                chooseLipsColor = "0", chooseEarringType = "0", chooseGlassesType = "0",
                chooseNecklaceType = "0";
    Item oldhairType, oldHairColorItem, oldHairColorItem2, oldEyebrowColor, oldEyeColorItem, oldEyeColorItem2,
        oldShadeColor, oldClothesColor, oldDressItem, oldJacketItem, oldTopItem, oldBottomItem, oldScarfItem,
        oldSkinColorItem, oldLipsColorItem, oldClothesType, oldEarrings, oldGlasses, oldNecklace;
};

}  // namespace quenby
