/*
 * Shows the day's quest, its indicators and the countdown to the next one, all by server time.
 * Refresh is the centre: it establishes the quest, hands it to the preview and restarts the
 * countdown, which calls Refresh again when it ends. Until the time is known no quest is
 * established, and a routine begun in OnEnable waits for it.
 */
#include "menus/quest/QuestControl.h"

#include <fmt/format.h>

#include "menus/model/QuestDay.h"
#include "menus/panels/MenuManager.h"
#include "menus/quest/QuestInterface.h"
#include "menus/shell/Aplikacija.h"
#include "platform/bridge/ZorvaneCMS.h"
#include "platform/network/InternetManager.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryState.h"

namespace quenby {
namespace {

using GlobalVariables::currentQuest;

bool IsTimeKnown() {
    return InternetManager::instance && InternetManager::instance->ValidDate();
}

// Reads the instance without a test, so IsTimeKnown must have answered true first.
engine::DateTime ServerTime() {
    return InternetManager::instance->serverTime;
}

}  // namespace

ENGINE_COMPONENT(QuestControl);

void QuestControl::Describe(engine::Type<QuestControl>& type) {
    type.Field("questPreview", &QuestControl::questPreview)
        .Field("panel", &QuestControl::panel)
        .Field("timer", &QuestControl::timer)
        .Field("questSprite", &QuestControl::questSprite)
        .Field("questCompleteIndicator", &QuestControl::questCompleteIndicator)
        .Field("questClaimedIndicator", &QuestControl::questClaimedIndicator)
        .Field("goButton", &QuestControl::goButton)
        .Field("badge", &QuestControl::badge)
        .Operation("InitializeQuest", &QuestControl::InitializeQuest)
        .Operation("Open", &QuestControl::Open)
        .Operation("GoBtn", &QuestControl::GoBtn);
}

void QuestControl::OnEnable() {
    // Runs on the InternetManager, out of reach of the StopAllRoutines in Refresh. Otherwise,
    // opening the panel before the time is known would end the wait.
    if (InternetManager::instance) InternetManager::instance->StartRoutine(WaitForInternet(this));
}

void QuestControl::Start() {
    // The flag is cleared as it is read, so one request opens the panel once.
    if (std::exchange(opensOnArrival, false)) Open();
}

// Static and given a Ref, because the routine can outlive the control; the Ref is tested again
// after each pause.
engine::Routine QuestControl::WaitForInternet(engine::Ref<QuestControl> control) {
    while (control && !IsTimeKnown()) co_await engine::Seconds(0.1);
    if (control) control->Refresh();
}

void QuestControl::Open() {
    Refresh();
    MenuManager::OfScreen()->PlayOpenSingleAnimatonReal(panel);
}

void QuestControl::InitializeQuest() {
    if (!IsTimeKnown()) return;
    // EstablishQuest saves the day, so a second call on the same day turns this back to false.
    shouldGetQuest = EstablishQuest(ServerTime());
    ShowIndicators();
}

void QuestControl::ShowIndicators() const {
    if (!currentQuest) return;
    const bool isComplete = currentQuest->IsComplete();
    const bool canClaim = isComplete && !currentQuest->claimed;
    goButton->SetActive(!isComplete);
    if (badge) badge->SetActive(canClaim);
    // The two indicators are bound as a pair: this test stands for both. An unfinished quest shows
    // neither, a finished one shows the first until it is claimed and then the second.
    if (!questCompleteIndicator) return;
    questCompleteIndicator->SetActive(canClaim);
    questClaimedIndicator->SetActive(isComplete && !canClaim);
}

void QuestControl::Refresh() {
    InitializeQuest();
    questPreview->currentQuest = currentQuest;
    questPreview->UpdatePhoto(Picture());
    questPreview->UpdateQuest();
    // Ends the running countdown, so that repeated refreshes do not leave several writing to the
    // same label.
    StopAllRoutines();
    if (IsTimeKnown()) StartRoutine(TimeDecrement());
}

engine::Asset<engine::Sprite> QuestControl::Picture() const {
    // A negative id becomes a huge unsigned number, fails the range test and falls back to picture
    // 0. The list must not be empty, or at(0) throws.
    const auto id = static_cast<std::size_t>(SaveManager::GetInt("CurrentQuest"));
    return id < questSprite.size() && questSprite[id] ? questSprite[id] : questSprite.at(0);
}

engine::Routine QuestControl::TimeDecrement() {
    // Fixed once, so that the target does not move on when the day changes. At 23:59:50 the count
    // starts at 9 and shows ten values down to 00:00:00.
    const engine::DateTime midnight = ServerTime().Date().AddDays(1);
    // The count stands still while the app is in the background, so the clock may reach midnight first.
    for (std::int64_t left = midnight - ServerTime() - 1; left >= 0 && ServerTime() < midnight; --left) {
        // For example, 3725 seconds left reads 01:02:05.
        timer->SetText(fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60));
        co_await engine::Seconds(1);
    }
    Refresh();
}

void QuestControl::GoBtn() const {
    if (!currentQuest) return;
    switch (currentQuest->type) {
        case QuestType::BasicRate:
        case QuestType::CorrectRate:
            return Aplikacija::GoToRating();
        case QuestType::OutfitChange:
            Aplikacija::GoToEditor();
            GlobalVariables::shouldGoBackToHome = true;
            return;
        case QuestType::PlayChapter:
            return;
        case QuestType::WatchAds:
            return ZorvaneCMS::Instance()->PlayVideoRewardFor({}, true);
    }
}

}  // namespace quenby
