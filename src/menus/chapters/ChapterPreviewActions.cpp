/*
 * Carries out the player's actions on the chapter held in `data`. `playChapter` branches on its
 * state, and an unlocked chapter passes through `StartUnlockedChapter`, which leads to the story,
 * the download screen, a prompt or a reminder to finish the previous chapter. `Purchase` hands the
 * payment to the shop, whose callback then resets the story or uses the fast pass. Unlocking
 * changes the book's record first and redraws the preview afterwards.
 */
#include "chat_content/packages/ContentBundleManager.h"
#include "engine/anim/Animator.h"
#include "engine/core/DateTime.h"
#include "engine/device/Application.h"
#include "menus/chapters/ChapterActions.h"
#include "menus/chapters/ChapterPreview.h"
#include "menus/chapters/ScrolItemChapter.h"
#include "menus/panels/MenuManager.h"
#include "menus/shell/Aplikacija.h"
#include "menus/shell/MenuScreens.h"
#include "menus/shop/ShopManager.h"
#include "menus/timers/NotificationLogic.h"
#include "platform/bridge/ZorvaneCMS.h"
#include "story/GlobalVariables.h"
#include "story/model/SaveManager.h"
#include "story/navigation/ScenaControler.h"
#include "tools/model/TesterMode.h"

namespace quenby {
namespace {

constexpr std::string_view voiceOverKey = "VoiceOverEnabled";

void GoToDownload() {
    ScenaControler::OfScreen()->GoToDownloadFirst();
}

}  // namespace

void ChapterPreview::playChapter() {
    if (!data) return;
    switch (data->state) {
        case ChapterStatus::Unlock:
            return StartUnlockedChapter();
        case ChapterStatus::FreeToUnlock:
            return WatchVideo();
        case ChapterStatus::End:
            return ChapterActions::OpenNextTrailer();
        case ChapterStatus::Promotion:
            return ChapterActions::OpenPromotion(*data);
        case ChapterStatus::Lock:
            if (IsTesterMode()) {
                GlobalVariables::Book().SetChapterUnlock(data);
                UpdateCurrentChapter();
            } else if (IsMainMenu()) {
                ChapterActions::AskToFinishPrevious();
            }
    }
}

void ChapterPreview::StartUnlockedChapter() {
    const int n = Number();
    // Chapter 1 has no predecessor to check. For chapter 4, "3" must be finished, and the story
    // index set below is also 3, since it counts from zero.
    if (n != 1 && !GlobalVariables::IsFinished(std::to_string(n - 1)))
        return ChapterActions::AskToFinishPrevious();
    GlobalVariables::SetChapterStory(n - 1);

    ContentBundleManager::instance->CheckChapter(n);
    const int missing = ContentBundleManager::instance->scenesToDownload.numOfScenesToDownload;
    if (!HasPackedVoices(n) && missing > 0 && SaveManager::GetInt(voiceOverKey) == 1) return GoToDownload();

    // Reached with scenes still missing only when voices are packed or voice-over is not set to 1.
    // The cache is then skipped and the story starts without it.
    if (HasPackedVoices(n) || SaveManager::HasKey(voiceOverKey)) {
        if (missing == 0) ContentBundleManager::instance->LoadChapterFromCache(n);
    } else if (voiceOverPromptAnim) {
        MenuManager::OfScreen()->PlayOpenSingleAnimaton(voiceOverPromptAnim);
        // A second press while the prompt is open replaces the waiting routine, so that two of
        // them don't both move on after one answer.
        StopRoutine("ContinuationChecker");
        return StartRoutine("ContinuationChecker", ContinuationChecker());
    }
    ChapterActions::GoToStory();
}

engine::Routine ChapterPreview::ContinuationChecker() {
    while (!continueChapterLoading) co_await engine::NextFrame();
    if (SaveManager::GetInt(voiceOverKey) == 1)
        GoToDownload();
    else
        ChapterActions::GoToStory();
}

void ChapterPreview::WatchVideo() const {
    if (!IsVideoOffered()) return;
    // Saved before the video starts, so the zero-based index of the chapter to reward is already
    // stored while it plays.
    SaveManager::SetInt("ChapterReward", Number() - 1);
    SaveManager::Save();
    Aplikacija::AnalyticsEvent("GetReward" + data->name);
    ZorvaneCMS::Instance()->PlayVideoRewardFor({}, false);
}

void ChapterPreview::PlayTrailer() const {
    if (data) engine::Application::OpenUrl(TrailerOf(data->name));
}

bool ChapterPreview::Purchase(int price) {
    // The timer may have run out while the player was deciding.
    if (!data || (!resetStory && data->state == ChapterStatus::Unlock)) return false;
    const auto shop = ShopManager::Instance();
    // Having exactly the price is enough. When coins fall short, the reset choice is dropped too,
    // so a later purchase counts as a fast pass unless the reset is chosen again.
    if (shop->coins < price) {
        resetStory = false;
        shop->DisplayShop();
        return false;
    }
    // `resetStory` is read when the callback runs, not when it is created.
    shop->DecreaseCoins(price, [this] { resetStory ? ResetFromChapter() : UseFastPass(); });
    return true;
}

void ChapterPreview::ResetFromChapter() {
    // Clears the finished marks from this chapter up to the first gap. With 1 to 5 finished and a
    // reset from 3, the marks of 3, 4 and 5 go, while 1 and 2 stay finished.
    for (int k = Number(); GlobalVariables::IsFinished(std::to_string(k)); ++k)
        SaveManager::DeleteKey("Finished_" + std::to_string(k));
    GlobalVariables::ResetStory();
    GlobalVariables::SetChapterStory(Number() - 1);
    ChapterActions::GoToStory();
}

void ChapterPreview::UseFastPass() {
    SaveManager::SetString("Chapter_" + data->name, engine::DateTime::FromLocal({2010, 1, 1}).ToStored());
    engine::Log::Info("ASJUGIUAGGAE " + data->name);
    RemoveLock();
}

void ChapterPreview::RemoveLock() {
    NotificationLogic::OfBridge()->CloseNotification("chapter" + data->name);
    GlobalVariables::Book().SetChapterUnlock(data);
    UpdateCurrentChapter();
}

}  // namespace quenby
