/*
 * Turns the date header of a web reply into the clock for the weekly countdowns, and decides when
 * the coin award and the promotion panel appear. GetTime stores the time, announces it, has the
 * release dates planned and then settles the quest. The award and the promotion don't use that
 * clock: they rest on saved values, which the same class writes once the coins are given or the
 * panel is shown.
 */
#include "menus/legacy/CooldownChecker.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/Http.h"
#include "menus/chapters/ChapterPreview.h"
#include "menus/legacy/ReleaseDates.h"
#include "menus/model/Quest.h"
#include "menus/model/QuestDay.h"
#include "menus/panels/MenuManager.h"
#include "menus/panels/PopUpManager.h"
#include "menus/shell/MenuScreens.h"
#include "menus/shop/ShopManager.h"
#include "platform/network/InternetManager.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryState.h"

namespace quenby {

ENGINE_COMPONENT(CooldownChecker);

namespace {

using engine::DateTime;

constexpr int coinsForUpdate = 20;

int ChapterCount() {
    return GlobalVariables::Book().numberOfStoryChapter;
}

}  // namespace

void CooldownChecker::Describe(engine::Type<CooldownChecker>& type) {
    type.Field("questCompleteIndicator", &CooldownChecker::questCompleteIndicator)
        .Field("questClaimedIndicator", &CooldownChecker::questClaimedIndicator)
        .Operation("AwardCoins", &CooldownChecker::AwardCoins)
        .Operation("ShowPromoPanel", &CooldownChecker::ShowPromoPanel);
}

bool CooldownChecker::IsTimeSet() {
    // The flag lives on the ChapterPreview instance, so without a preview the time counts as not
    // set.
    return ChapterPreview::instance && ChapterPreview::instance->timeset;
}

void CooldownChecker::TimeLoadedEvent() {
    OnTimeLoaded.Invoke();
    ChapterPreview::instance->timeset = true;
    engine::Log::Info("Okinut TimeLoaded");
}

engine::Routine CooldownChecker::GetTime() {
    const auto request = engine::Http::Head(engine::Settings::GetString("siteUrl"));
    while (!request->IsDone()) co_await engine::NextFrame();
    // A missing header is read as an empty string. When no date comes out, the routine ends with
    // serverTime unchanged and no event sent.
    const auto date = DateTime::ParseHttp(request->Header("date").value_or(""));
    if (!date) {
        engine::Log::Error("Server je nedostupan jer: " + request->Error());
        co_return;
    }
    // Must come before the event, because CoolDownCounter copies serverTime as soon as it is told.
    serverTime = *date;
    TimeLoadedEvent();
    ReleaseDates::Plan(ChapterCount(), serverTime);
    shouldGetQuest = EstablishQuest(serverTime);
    ShowQuestState();
}

void CooldownChecker::ShowQuestState() const {
    const auto& quest = GlobalVariables::currentQuest;
    if (!quest || !questCompleteIndicator) return;
    // At 5 of 5 an unclaimed quest shows only the first indicator and a claimed one only the
    // second; at 4 of 5 both are hidden.
    const bool isComplete = quest->currentProgress >= quest->goal;
    questCompleteIndicator->SetActive(isComplete && !quest->claimed);
    questClaimedIndicator->SetActive(isComplete && quest->claimed);
}

engine::Routine CooldownChecker::TimeRefetch() {
    while (true) {
        co_await engine::Seconds(5);
        if (IsTimeSet()) serverTime = InternetManager::instance->serverTime;
    }
}

engine::Routine CooldownChecker::CheckForReward() {
    co_await engine::Seconds(0.5);
    // "LastLaunch" holds the chapter count at the last award. With 10 saved and 11 chapters now
    // the award is shown, with 11 saved it isn't, and a save without the key gets it too.
    if (SaveManager::HasKey("LastLaunch") && SaveManager::GetInt("LastLaunch") >= ChapterCount()) co_return;
    PopUpManager::OfScreen()->ShowCoinAward();
}

void CooldownChecker::AwardCoins() {
    ShopManager::Instance()->AwardCoins(coinsForUpdate);
    // Saving the count is what keeps CheckForReward from offering the coins again before the book
    // grows.
    SaveManager::SetInt("LastLaunch", ChapterCount());
    SaveManager::Save();
    ShopManager::Instance()->ShowPromoPanel();
}

void CooldownChecker::ShowPromoPanel() {
    StartRoutine(PromoPanelCheck());
}

engine::Routine CooldownChecker::PromoPanelCheck() {
    co_await engine::Seconds(0.5);
    const auto shop = ShopManager::Instance();
    if (!shop->promotionActive) co_return;
    if (SaveManager::HasKey("Promotion_" + std::to_string(shop->promotionId))) co_return;
    // Once the panel has been shown, it opens again only in the end menu.
    if (SaveManager::GetInt("PromotionShown") != 0 && !IsEndMenu()) co_return;
    MenuManager::OfScreen()->PlayOpenSingleAnimatonReal(shop->promoAnimator);
    SaveManager::SetInt("PromotionShown", 1);
}

}  // namespace quenby
