#pragma once

#include <functional>

#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace quenby {

class CooldownChecker;
class PopUpControl;
class QuestControl;
class StoryManager;

/// A screen's coins: it shows the balance, takes prices, pays rewards, and opens the shop and its popups.
class ShopManager final : public engine::Component {
public:
    static void Describe(engine::Type<ShopManager>& type);
    /// The shop of the loaded screens, if they have one.
    static engine::Ref<ShopManager> Instance();
    static void SetInstance(engine::Ref<ShopManager> shop) { instance = shop; }

    int GetCoins() const { return coins; }
    void RefreshCoins();
    /// Spends the coins on what `purchase` does, as one durable step with all that it saves. The caller has
    /// tested the balance.
    void DecreaseCoins(int price, const std::function<void()>& purchase);
    void AwardCoins(int i);

    /// Pays for an answer and hands it back, or opens the shop. A chat answer has no `story`.
    void ChoiceBuy(int index, std::string_view price, int panel, engine::Ref<StoryManager> story);
    /// Does nothing unless an answer waits for payment.
    void ChoiceBuyConfirm();
    void OpenPopUpForChapter(engine::Ref<engine::Object> tile);

    void QuestClaim(engine::Ref<engine::Object> rt);
    /// Pays for a quest video that leaves the goal unreached.
    void AdForCoin();
    void ClaimSpecialReward();
    void InstantiateCoinsAtObject(engine::Ref<engine::Object> rt) const;
    static void HideQuestCompleteIndicator(engine::Ref<CooldownChecker> cc);

    void DisplayShop() const { shopBtn->Click(); }
    /// Opens the daily quest; from a screen that has none, by way of the main menu.
    void DisplayQuest() const;
    void DisplayNoAds() const;
    void SelectShopPanel(bool c) const;
    void RefreshShop() const;
    static void ActivateShop(engine::Ref<engine::Object> shop) { shop->SetActive(!shop->IsActive()); }
    void ShowPromoPanel() const;
    void ClosePromoPanel() const;

    void SetUp() override;
    void OnEnable() override;

    /// The balance as it was last read.
    int coins = 0;
    /// An answer waits for the payment of `priceForAnswer`.
    bool answerPopup = false;
    int priceForAnswer = 0;

    engine::Ref<PopUpControl> PopUpHolder;
    engine::Ref<QuestControl> questController;
    engine::Ref<engine::Animator> promoAnimator;
    bool promotionActive = false;
    int promotionId = 0;
    float promotionMultiplier = 1.1f;
    int specialAwardAmount = 0;

private:
    engine::Routine CheckForReward();
    std::string AwardKey(std::string_view prefix) const;
    void PayQuestReward(std::int64_t amount);
    void PlaceShopButton() const;

    static inline engine::Ref<ShopManager> instance;

    engine::Ref<engine::Label> coinsText, coinsShopText, coinsChaptersText, coinsDailyText;
    engine::Asset<engine::Sprite> regularSprite, selectedsprite;
    engine::Ref<engine::Button> coinPackages, specialPackages, shopBtn, watchAdsButton;
    engine::Ref<engine::Object> coinPackagesPanel, specialPackagesPanel, claimedSprite, specialAwardingPanel;
    engine::Asset<engine::Template> coinParticle;
    engine::Ref<engine::Animator> noAdsAnim;
    engine::Ref<CooldownChecker> checker;
    bool specialAward = false;
    int specialAwardId = 0;

    engine::Ref<StoryManager> storyManager;
    int answerIndex = 0, isChoiceQuest = 0;
};

}  // namespace quenby
