/*
 * Runs a rewarded video from the request to the payment. A request records its target, and
 * rewardState then says whether it waits for the host's readiness or is playing. OnRewardReadiness
 * moves a waiting request on or ends it, and RewardFinished pays an item, the quest or a chapter's
 * timer, as the target says. PayReward pays only in the playing state and leaves it first, so one
 * video gives one payment.
 */
#include "avatar/items/EditorScrollItem.h"
#include "engine/ui/Button.h"
#include "menus/quest/QuestControl.h"
#include "menus/quest/QuestInterface.h"
#include "menus/shop/ShopManager.h"
#include "menus/timers/NotificationLogic.h"
#include "platform/bridge/ZorvaneCMS.h"
#include "story/model/SaveManager.h"
#include "story/navigation/ScenaControler.h"

using namespace engine;

namespace quenby {
namespace {

constexpr double guardSeconds = 0.5;

bool IsOnMenu() {
    const std::string& screen = Screens::Active().name;
    return screen == "MainMenu" || screen == "EndMenu";
}

// The item must exist; PayReward checks that before calling.
void PayItem(const Ref<EditorScrollItem>& item, bool isDiscount) {
    if (isDiscount) return item->ApplyDiscount();
    item->UpdateUnlocks();
    item->DeactivateUnlockPanel();
}

void PayQuest() {
    const std::shared_ptr<Quest> quest = GlobalVariables::currentQuest;
    if (!quest) return;
    // The score counts even when there is no shop; only the shop's part is skipped then.
    GlobalVariables::AddQuestScore();
    const Ref<ShopManager> shop = ShopManager::Instance();
    if (!shop) return;
    if (shop->questController) shop->questController->questPreview->UpdateQuest();
    if (quest->IsComplete())
        shop->QuestClaim({});
    else
        shop->AdForCoin();
    if (shop->questController) shop->questController->InitializeQuest();
}

void CutChapterTimer(const Object& bridge) {
    // The stored number is one below the chapter's: a "ChapterReward" of 4 means chapter "5", and
    // its videos are counted under "5_unlockReward".
    const std::string chapter = std::to_string(SaveManager::GetInt("ChapterReward") + 1);
    const std::string watched = chapter + "_unlockReward";
    SaveManager::SetInt(watched, SaveManager::GetInt(watched) + 1);
    SaveManager::Save();
    // NotificationLogic must sit on the same object as the bridge, as it is used without a check.
    bridge.GetComponent<NotificationLogic>()->ReduceTimeToUnlock(chapter);
    if (const Ref<ScenaControler> navigation = ScenaControler::OfScreen())
        navigation->RefreshChapterInterface();
}

}  // namespace

void ZorvaneCMS::PlayVideoRewardFor(const Ref<EditorScrollItem>& esi, bool discount) {
    RememberReward(esi, discount);
    rewardState = RewardState::awaitingReadiness;
    IsActionLoaded("Reward");
}

void ZorvaneCMS::PlayVideoRewardForItem(const Ref<EditorScrollItem>& esi, bool discount) {
    RememberReward(esi, discount);
    StartRewardVideo();
}

void ZorvaneCMS::RememberReward(const Ref<EditorScrollItem>& esi, bool discount) {
    // Remembered apart from the reference, which may be empty by the time of payment if the item
    // has gone.
    isForItem = static_cast<bool>(esi);
    itemToUnlock = esi;
    isForDiscount = discount;
}

void ZorvaneCMS::StartRewardVideo() {
    // Set before the host is called, so that an answer coming during the call would find the video
    // playing.
    rewardState = RewardState::playing;
    StartCMSAction("Reward");
}

void ZorvaneCMS::OnRewardReadiness(bool isReady) {
    // Readiness starts only the video that waits for it; a refusal ends whatever was asked, a video that
    // could not play too, so that no later answer plays or pays for it.
    const bool isAwaited = rewardState == RewardState::awaitingReadiness;
    const bool isAsked = rewardState != RewardState::idle;
    if (isAwaited || !isReady) rewardState = RewardState::idle;
    if (IsOnMenu()) {
        // On a menu, "ready" counts only for a waiting request, while "not ready" counts for a
        // waiting or playing one. A second "ready" during a video therefore starts nothing.
        if (isReady ? !isAwaited : !isAsked) return Logger("No video waits for this answer");
        if (isReady) return StartRewardVideo();
        if (const auto shop = ShopManager::Instance()) shop->DisplayNoAds();
    } else if (buttonToDisable) {
        // Away from the menus no video is started; the answer only shows or hides the button, and
        // a refusal also forgets it.
        buttonToDisable->Owner().SetActive(isReady);
        if (!isReady) buttonToDisable = nullptr;
    }
}

void ZorvaneCMS::RewardFinished(const std::string& amount) {
    // Reads the guard and closes it in one step. A second message 0.3 seconds after the first is
    // dropped; one after 0.6 seconds is handled again.
    if (std::exchange(dontReward, true)) return;
    // Started first, so that the guard is released whatever becomes of the payment.
    StartRoutine(ReleaseRewardGuard());
    Logger("Rewarded For Video");
    // The amount is only tested for being empty; its number does not affect the payment.
    if (!amount.empty()) PayReward();
    Report("Reward finished ");
}

void ZorvaneCMS::PayReward() {
    if (rewardState != RewardState::playing) return Logger("No video was asked for, so nothing is paid");
    // Forgotten first, so that whatever becomes of the payment, it is made once.
    rewardState = RewardState::idle;
    const Ref<EditorScrollItem> item = std::exchange(itemToUnlock, nullptr);
    if (isForItem) {
        // If the item has gone, nothing is paid; falling through to the quest or the chapter would
        // reward the wrong thing.
        if (item) PayItem(item, isForDiscount);
    } else if (isForDiscount) {
        PayQuest();
    } else {
        CutChapterTimer(Owner());
    }
}

Routine ZorvaneCMS::ReleaseRewardGuard() {
    // Counted in real seconds, so that a paused or slowed game clock does not hold the guard
    // closed.
    co_await RealSeconds(guardSeconds);
    dontReward = false;
}

void ZorvaneCMS::TestReward() {
    // Takes the ordinary path, so it pays only while a video is marked as playing.
    RewardFinished("100");
}

}  // namespace quenby
