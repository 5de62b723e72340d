/*
 * Pays the quest rewards and the special award. Both quest paths end in PayQuestReward, which adds
 * the coins, saves, and then shows the particles and the new balance. The special award keeps its
 * progress in saved keys: CheckForReward decides whether to open its panel, and ClaimSpecialReward
 * pays and closes it.
 */
#include "menus/legacy/CooldownChecker.h"
#include "menus/model/Coins.h"
#include "menus/model/Quest.h"
#include "menus/panels/MenuManager.h"
#include "menus/shop/ShopManager.h"
#include "story/model/SaveManager.h"

namespace quenby {

using GlobalVariables::currentQuest;

void ShopManager::QuestClaim(engine::Ref<engine::Object>) {
    // The quest is marked as claimed before it is paid, so a second press returns here without
    // coins.
    if (!currentQuest || std::exchange(currentQuest->claimed, true)) return;
    SaveManager::SetInt("QuestClaimedToday", 1);
    PayQuestReward(currentQuest->ClaimReward());
    if (claimedSprite) claimedSprite->SetActive(true);
}

void ShopManager::AdForCoin() {
    // `claimed` stays false, so the quest's own reward can still be claimed afterwards.
    if (currentQuest && !currentQuest->claimed) PayQuestReward(currentQuest->reward);
}

void ShopManager::PayQuestReward(std::int64_t amount) {
    Coins::Add(amount);
    SaveManager::Save();
    InstantiateCoinsAtObject({});
    RefreshCoins();
}

void ShopManager::InstantiateCoinsAtObject(engine::Ref<engine::Object>) const {
    coinParticle->Clone();
}

void ShopManager::HideQuestCompleteIndicator(engine::Ref<CooldownChecker> cc) {
    if (!currentQuest || !currentQuest->claimed) return;
    cc->questClaimedIndicator->SetActive(true);
    cc->questCompleteIndicator->SetActive(false);
}

engine::Routine ShopManager::CheckForReward() {
    if (!specialAward || SaveManager::HasKey(AwardKey("FirstLaunch_"))) co_return;
    // The key is written before the remaining conditions are tested, so an award id passes through
    // them once; for id 7 the key is "FirstLaunch_7".
    SaveManager::SetInt(AwardKey("FirstLaunch_"), 1);
    if (!SaveManager::HasKey("Finished_3") || SaveManager::HasKey(AwardKey("specialAwardClaimed_")))
        co_return;
    MenuManager::OfScreen()->PlayOpenSingleAnimaton(specialAwardingPanel->GetComponent<engine::Animator>());
}

void ShopManager::ClaimSpecialReward() {
    const std::string claimed = AwardKey("specialAwardClaimed_");
    // A repeated claim adds no coins but still closes the panel.
    if (!SaveManager::HasKey(claimed)) AwardCoins(specialAwardAmount);
    SaveManager::SetInt(claimed, 1);
    SaveManager::Save();
    MenuManager::OfScreen()->PlayStopSingleAnimaton(specialAwardingPanel->GetComponent<engine::Animator>());
}

std::string ShopManager::AwardKey(std::string_view prefix) const {
    return std::string(prefix) + std::to_string(specialAwardId);
}

}  // namespace quenby
