/*
 * Registers the editor with the engine and brings it to its opening state. SetUp fills the lists
 * from the catalogue, and Start then reads the saved look, finds its ids in those lists, dresses
 * the figure and applies the unlocks. That order matters, because the look can be marked only on
 * items that already exist. The picks, outfits, categories and commits that follow all work on the
 * state left here.
 */
#include "avatar/editor/EditorChapterManager.h"

#include "avatar/widgets/EditorButton.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "stage/actors/ActorControl.h"

namespace quenby {

ENGINE_COMPONENT(EditorChapterManager);

// Each string is registered apart from the member it points to, so renaming a member does not
// rename what is registered. An operation has to be listed here to be reachable by its name.
void EditorChapterManager::Describe(engine::Type<EditorChapterManager>& type) {
    type.Field("hairTypeContent", &Self::hairTypeContent)
        .Field("hairColorContent", &Self::hairColorContent)
        .Field("hairColorContent2", &Self::hairColorContent2)
        .Field("eyesContent", &Self::eyesContent)
        .Field("eyebrowColorContent", &Self::eyebrowColorContent)
        .Field("shadeColorContent", &Self::shadeColorContent)
        .Field("skinContent", &Self::skinContent)
        .Field("lipsContent", &Self::lipsContent)
        .Field("clothesContent", &Self::clothesContent)
        .Field("clothesColorContent", &Self::clothesColorContent)
        .Field("dressesContent", &Self::dressesContent)
        .Field("jacketsContent", &Self::jacketsContent)
        .Field("topsContent", &Self::topsContent)
        .Field("bottomsContent", &Self::bottomsContent)
        .Field("scarfContent", &Self::scarfContent)
        .Field("earringContent", &Self::earringContent)
        .Field("glassesContent", &Self::glassesContent)
        .Field("necklaceContent", &Self::necklaceContent)
        .Field("openSubCategoryMenu", &Self::openSubCategoryMenu)
        .Field("desniHolder", &Self::desniHolder)
        .Field("hairVivid", &Self::hairVivid)
        .Field("hairHard", &Self::hairHard)
        .Field("HolderZaBojeOdece", &Self::HolderZaBojeOdece)
        .Field("notPurchasedClothesSelected", &Self::notPurchasedClothesSelected)
        .Field("pseudoOk", &Self::pseudoOk)
        .Field("unlockPanel", &Self::unlockPanel)
        .Field("coinParticle", &Self::coinParticle)
        .Field("actorMe", &Self::actorMe)
        .Field("btnReset", &Self::btnReset)
        .Field("textMyAvatarName", &Self::textMyAvatarName)
        .Field("textMyAvatarNameInput", &Self::textMyAvatarNameInput)
        .Field("hairTypes", &Self::hairTypes)
        .Operation("OkButton", &Self::OkButton)
        .Operation("Revert", &Self::Revert)
        .Operation("SetMyAvatarName", &Self::SetMyAvatarName)
        .Operation("SetBtnMyAvatarName", &Self::SetBtnMyAvatarName)
        .Operation("SelectedCategory", &Self::SelectedCategory)
        .Operation("OpenSubCategoryMenu", &Self::OpenSubCategoryMenu)
        .Operation("OpenClothesSubMenu", &Self::OpenClothesSubMenu)
        .Operation("CloseClothesSubMenu", &Self::CloseClothesSubMenu)
        .Operation("PredefinedClothes", &Self::PredefinedClothes)
        .Operation("ChangeOmbreStatus", &Self::ChangeOmbreStatus)
        .Operation("MatchHairColors", &Self::MatchHairColors)
        .Operation("ChangeClothesColoringOption", &Self::ChangeClothesColoringOption)
        .Operation("SelectSelectedColor", &Self::SelectSelectedColor)
        .Operation("UnlockPanelCoins", &Self::UnlockPanelCoins)
        .Operation("UnlockPanelAd", &Self::UnlockPanelAd);
}

// These must all have run before SetStartParameter. An id that is not found in its list is
// replaced by "0", so a list still empty at that point would lose the saved choice. The custom
// pieces are not loaded here, since LoadCustomClothes suits only a screen whose lists hold bare
// templates.
void EditorChapterManager::SetUp() {
    LoadHairType();
    LoadHairColor();
    LoadEyeColor();
    LoadEyebrowColor();
    LoadShadeColor();
    LoadClothesType();
    LoadSkinColor();
    LoadLipsColor();
    LoadClothesColor();
}

void EditorChapterManager::Start() {
    SetBtnMyAvatarName();
    eyeColorOption = NoEye;
    // With false the figure puts on the whole saved look, and the outfit is stored in
    // startClothesData, the one that RevertClothes goes back to.
    SetStartParameter(false);
    actorMe->ChangeEmotion("Neutral");
    // Hidden after the saved look has been selected, so that the editor opens with nothing to
    // reset whatever those selections did.
    btnReset->Owner().SetActive(false);
    UnlockItems();
    unlockPanel->SetActive(false);
}

}  // namespace quenby
