/*
 * Switches between the shop's panels, popups and the daily quest by activating objects, clicking
 * buttons and playing animations. Enabling the shop runs RefreshShop, which selects the coin
 * packages and lets PlaceShopButton settle the buttons. DisplayQuest opens the quest on the spot
 * if the screen has one, and otherwise leaves a request behind and heads for the main menu.
 */
#include "engine/core/Log.h"
#include "engine/render/Image.h"
#include "menus/chapters/ChapterPreview.h"
#include "menus/chapters/PopUpControl.h"
#include "menus/chapters/ScrolItemChapter.h"
#include "menus/legacy/CooldownChecker.h"
#include "menus/panels/MenuManager.h"
#include "menus/quest/QuestControl.h"
#include "menus/shop/ShopManager.h"
#include "story/model/StoryState.h"
#include "story/navigation/ScenaControler.h"

namespace quenby {

void ShopManager::PlaceShopButton() const {
    // On the Gameplay screen both buttons stay as they are; elsewhere the shop button is hidden
    // and the ads button, if bound, takes its position.
    if (engine::Screens::Active().name == "Gameplay") return;
    shopBtn->Owner().SetActive(false);
    if (watchAdsButton) watchAdsButton->Owner().SetWorldPosition(shopBtn->Owner().WorldPosition());
}

// The coin packages are selected whatever `c` is; false merely runs PlaceShopButton as well.
void ShopManager::SelectShopPanel(bool c) const {
    coinPackages->GetComponent<engine::Image>()->SetSprite(selectedsprite);
    specialPackages->GetComponent<engine::Image>()->SetSprite(regularSprite);
    coinPackagesPanel->SetActive(true);
    specialPackagesPanel->SetActive(false);
    if (coinsShopText) coinsShopText->Owner().Parent()->SetActive(true);
    if (!c) PlaceShopButton();
}

void ShopManager::RefreshShop() const {
    SelectShopPanel(true);
    PlaceShopButton();
    specialPackages->Owner().SetActive(false);
    coinPackages->Click();
}

void ShopManager::DisplayQuest() const {
    if (questController) return questController->Open();
    // The request is left in static state before the screen is left, since neither the click nor
    // GoToHome carries it along.
    QuestControl::opensOnArrival = true;
    GlobalVariables::shouldGoBackToHome = false;
    // A screen's own home button knows what must be saved before leaving it.
    if (const auto home = engine::FindComponent<engine::Button>("ButtonMainMenu")) return home->Click();
    ScenaControler::OfScreen()->GoToHome();
}

void ShopManager::DisplayNoAds() const {
    if (noAdsAnim) MenuManager::OfScreen()->PlayOpenSingleAnimatonReal(noAdsAnim);
}

void ShopManager::OpenPopUpForChapter(engine::Ref<engine::Object> tile) {
    // Opening a chapter's popup drops an answer that waits for payment, so a later
    // ChoiceBuyConfirm does not charge for it.
    answerPopup = false;
    PopUpHolder->Owner().SetActive(true);
    PopUpHolder->chapterPreview->data = tile->GetComponent<ScrolItemChapter>()->data;
}

void ShopManager::ShowPromoPanel() const {
    checker->ShowPromoPanel();
    engine::Log::Info("Prikazuje se discount promocija");
}

void ShopManager::ClosePromoPanel() const {
    MenuManager::OfScreen()->PlayStopSingleAnimaton(promoAnimator);
}

}  // namespace quenby
