/*
 * Keeps a screen's copy of the coin balance in step with Coins and carries out the purchase of an
 * answer. Spending and awarding change Coins first; RefreshCoins then rereads the balance into
 * `coins` and the labels. ChoiceBuy records the answer and either pays at once or opens the shop,
 * and ChoiceBuyConfirm completes whatever was recorded. `answerPopup` links the two, so it must be
 * set before a confirmation can have any effect.
 */
#include "menus/shop/ShopManager.h"

#include "chat_content/chat/ChatManager.h"
#include "engine/core/Log.h"
#include "menus/chapters/PopUpControl.h"
#include "menus/legacy/CooldownChecker.h"
#include "menus/model/Coins.h"
#include "menus/quest/QuestControl.h"
#include "story/model/SaveManager.h"
#include "story/player/StoryManager.h"

namespace quenby {

ENGINE_COMPONENT(ShopManager);

void ShopManager::Describe(engine::Type<ShopManager>& type) {
    type.Field("coinsText", &ShopManager::coinsText)
        .Field("coinsShopText", &ShopManager::coinsShopText)
        .Field("coinsChaptersText", &ShopManager::coinsChaptersText)
        .Field("coinsDailyText", &ShopManager::coinsDailyText)
        .Field("PopUpHolder", &ShopManager::PopUpHolder)
        .Field("regularSprite", &ShopManager::regularSprite)
        .Field("selectedsprite", &ShopManager::selectedsprite)
        .Field("coinPackages", &ShopManager::coinPackages)
        .Field("specialPackages", &ShopManager::specialPackages)
        .Field("coinPackagesPanel", &ShopManager::coinPackagesPanel)
        .Field("specialPackagesPanel", &ShopManager::specialPackagesPanel)
        .Field("shopBtn", &ShopManager::shopBtn)
        .Field("watchAdsButton", &ShopManager::watchAdsButton)
        .Field("coinParticle", &ShopManager::coinParticle)
        .Field("claimedSprite", &ShopManager::claimedSprite)
        .Field("promoAnimator", &ShopManager::promoAnimator)
        .Field("promotionActive", &ShopManager::promotionActive)
        .Field("promotionId", &ShopManager::promotionId)
        .Field("promotionMultiplier", &ShopManager::promotionMultiplier)
        .Field("checker", &ShopManager::checker)
        .Field("questController", &ShopManager::questController)
        .Field("specialAward", &ShopManager::specialAward)
        .Field("specialAwardId", &ShopManager::specialAwardId)
        .Field("specialAwardAmount", &ShopManager::specialAwardAmount)
        .Field("specialAwardingPanel", &ShopManager::specialAwardingPanel)
        .Field("noAdsAnim", &ShopManager::noAdsAnim)
        .Operation("RefreshCoins", &ShopManager::RefreshCoins)
        .Operation("AwardCoins", &ShopManager::AwardCoins)
        .Operation("ChoiceBuyConfirm", &ShopManager::ChoiceBuyConfirm)
        .Operation("OpenPopUpForChapter", &ShopManager::OpenPopUpForChapter)
        .Operation("QuestClaim", &ShopManager::QuestClaim)
        .Operation("ClaimSpecialReward", &ShopManager::ClaimSpecialReward)
        .Operation("InstantiateCoinsAtObject", &ShopManager::InstantiateCoinsAtObject)
        .Operation("DisplayShop", &ShopManager::DisplayShop)
        .Operation("DisplayQuest", &ShopManager::DisplayQuest)
        .Operation("DisplayNoAds", &ShopManager::DisplayNoAds)
        .Operation("SelectShopPanel", &ShopManager::SelectShopPanel)
        .Operation("RefreshShop", &ShopManager::RefreshShop)
        .Operation("ActivateShop", &ShopManager::ActivateShop)
        .Operation("ShowPromoPanel", &ShopManager::ShowPromoPanel)
        .Operation("ClosePromoPanel", &ShopManager::ClosePromoPanel);
}

// An empty result is not final: while no shop is remembered, each call searches again.
engine::Ref<ShopManager> ShopManager::Instance() {
    if (!instance) instance = engine::FindComponent<ShopManager>();
    return instance;
}

void ShopManager::SetUp() {
    // A shop that is already remembered keeps its place; SetInstance is the way to replace it.
    if (!instance) instance = this;
    StartRoutine(CheckForReward());
    PlaceShopButton();
    // The account is opened before the refresh, so that the balance read here is that of an opened
    // account.
    Coins::OpenAccount();
    RefreshCoins();
}

void ShopManager::OnEnable() {
    RefreshCoins();
    RefreshShop();
}

void ShopManager::RefreshCoins() {
    coins = Coins::Balance();
    engine::Log::Info("Desava se refreshovanje coina");
    for (const auto& label : {coinsText, coinsShopText, coinsChaptersText, coinsDailyText}) {
        // A screen may bind only some of the four labels; the others are passed over.
        if (label) label->SetText(std::to_string(coins));
    }
}

// Payment and purchase share one AsOneStep, so that the lower balance and what the purchase saves
// stay together. Moving either out could leave a price paid without its answer, or an answer
// without its price.
void ShopManager::DecreaseCoins(int price, const std::function<void()>& purchase) {
    SaveManager::AsOneStep([&] {
        // The price is widened to 64 bits before the minus sign, so negating it cannot overflow; a
        // price of 30 adds -30.
        Coins::Add(-std::int64_t{price});
        purchase();
    });
    RefreshCoins();
}

void ShopManager::AwardCoins(int i) {
    Coins::Add(i);
    RefreshCoins();
}

// Everything is recorded before the balance is tested, because ChoiceBuyConfirm takes no arguments
// and may run only after a visit to the shop. With 20 coins and a price of 30 the shop opens and
// the answer stays pending; with exactly 30 coins it is paid at once.
void ShopManager::ChoiceBuy(int index, std::string_view price, int panel, engine::Ref<StoryManager> story) {
    answerPopup = true;
    storyManager = story;
    answerIndex = index;
    isChoiceQuest = panel;
    priceForAnswer = Coins::ReadPrice(price);
    if (coins < priceForAnswer) return DisplayShop();
    ChoiceBuyConfirm();
}

void ShopManager::ChoiceBuyConfirm() {
    // The flag is cleared before anything is paid, so a repeated confirmation finds no pending
    // answer and charges nothing.
    if (!std::exchange(answerPopup, false)) return;
    DecreaseCoins(priceForAnswer, [this] {
        // A story takes the answer together with its panel value; without one, the chat gets the
        // index alone.
        if (storyManager) return storyManager->SetAnswerFromChoice(answerIndex, isChoiceQuest);
        ChatManager::instance->AnswerToMessage(answerIndex);
    });
}

}  // namespace quenby
