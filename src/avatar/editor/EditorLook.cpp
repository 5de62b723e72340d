/*
 * Carries the look between the saved data, the choices in memory and the figure. Opening and
 * reverting go through SetStartParameter, which reads the saved ids, dresses the figure and marks
 * the lists. OkButton goes the other way: it takes back a locked pick, saves through SetAllParamOK
 * and then leaves the screen. Both buttons do nothing once the screen is on its way out.
 */
#include "avatar/editor/EditorChapterManager.h"
#include "avatar/editor/ItemList.h"
#include "avatar/model/OutfitFile.h"
#include "avatar/model/SavedLook.h"
#include "engine/core/Strings.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"
#include "menus/model/Quest.h"
#include "stage/actors/ActorControl.h"
#include "story/GlobalVariables.h"
#include "story/navigation/ScenaControler.h"

namespace quenby {

void EditorChapterManager::SetStartParameter(bool forRevert) {
    ReadSavedChoices();
    // Roots "3" and tips "5" turn ombre on. Equal ids do not turn it off.
    if (chooseHairColor != chooseHairColor2) ombre = true;
    if (forRevert) {
        actorMe->WearSavedFeatures();
    } else {
        actorMe->WearSavedLook();
        // Taken on opening and not on a revert, so repeated reverts all lead to the same outfit.
        startClothesData.Copy(StoreClothesData());
    }
    MarkChoices();
}

/// A saved id that its list lacks is taken as "0", as the figure takes it.
void EditorChapterManager::ReadSavedChoices() {
    for (const LookPart& part : LookParts()) {
        const std::string id = part.savedId();
        this->*part.choice = ItemList::Find(*(this->*part.list), id) ? id : "0";
    }
}

void EditorChapterManager::MarkChoices() {
    // Clearing needs a pass of its own. The two eyes share a list, so clearing just before each
    // selection would wipe the first eye's mark.
    for (const LookPart& part : LookParts()) ItemList::UnmarkAll(*(this->*part.list));
    for (const LookPart& part : LookParts()) {
        if (part.choice == &Self::chooseHairColor2 && !ombre) continue;
        // Selecting an outfit here would replace the custom pieces that she is wearing.
        if (part.choice == &Self::chooseClothesType && !WearsPredefined()) continue;
        // Tells DetermineEye which eye a selection in the shared list is for.
        eyeColorOption = part.choice == &Self::chooseEyeColor2 ? SecondEye : FirstEye;
        Select(ItemList::Find(*(this->*part.list), this->*part.choice));
    }
    MarkPieces();
    // Making the two equal means that no locked pick is pending, so leaving a category takes
    // nothing back.
    lastSelected = lastUnlockedSelected = oldSkinColorItem;
}

void EditorChapterManager::Revert() {
    if (ScenaControler::OfScreen()->IsLeaving()) return;
    // The outfit must be back before the lists are marked, since MarkChoices asks whether it is a
    // predefined one.
    RevertClothes();
    SetStartParameter(true);
}

void EditorChapterManager::OkButton() {
    const auto navigation = ScenaControler::OfScreen();
    if (navigation->IsLeaving()) return;
    if (!lastSelectedIsUnlocked) FallBackInList();
    SetAllParamOK();

    const auto& quest = GlobalVariables::currentQuest;
    if (quest && quest->type == QuestType::OutfitChange) GlobalVariables::AddQuestScore();
    // The exchange clears the flag, so it sends the player home once.
    if (std::exchange(GlobalVariables::shouldGoBackToHome, false)) return navigation->GoToHome();
    pseudoOk->Click();
}

void EditorChapterManager::SetAllParamOK() {
    // Comes before the saving loop because it may change chooseClothesType, which that loop
    // writes.
    TakeBackLockedOutfit();
    for (const LookPart& part : LookParts()) part.save(this->*part.choice);
    if (notPurchasedClothesSelected) RevertClothes();
    Parser::SaveOutfit(StoreClothesData());
    actorMe->ChangeEmotion("Joy");
}

/// The outfit that she came in stays hers to wear, even when the story only lent it.
void EditorChapterManager::TakeBackLockedOutfit() {
    const Item outfit = ItemList::Find(*clothesContent, chooseClothesType);
    if (!outfit || !outfit->IsLocked()) return;
    const std::string savedId = GlobalVariables::GetAvatartClothesTypeKey();
    const bool cameInIt =
        startClothesData.outfitOption == ActorClothesControl::Predefined && outfit->Id() == savedId;
    // In a custom outfit the locked one is not on show, so restoring its saved id is enough.
    // Otherwise a free outfit is selected, which changes the figure as well.
    if (!WearsPredefined()) {
        chooseClothesType = savedId;
    } else if (!cameInIt) {
        Select(ItemList::FirstUnlocked(*clothesContent));
    }
}

int EditorChapterManager::GetClothesType() const {
    return engine::ParseInt(chooseClothesType);
}

void EditorChapterManager::SetMyAvatarName(engine::Ref<engine::Label> label) {
    GlobalVariables::SetMyName(label->Text());
    SetBtnMyAvatarName();
}

void EditorChapterManager::SetBtnMyAvatarName() {
    textMyAvatarName->SetText(GlobalVariables::strMyName);
    textMyAvatarNameInput->SetText(GlobalVariables::strMyName);
}

}  // namespace quenby
