/*
 * Shows one chapter on a tile and keeps its countdown running. `SetData` fills in the picture and
 * captions, then `OnStatusChange` sets the visible parts and starts the countdown of a waiting
 * chapter. While time remains, a routine calls `OnStatusChange` again after `refreshrate` seconds;
 * once it has run out, `Unlock` updates the book, the tile and the preview. A click selects the
 * chapter in the preview, or acts on it directly when `isEndChapter` is set.
 */
#include "menus/chapters/ScrolItemChapter.h"

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "localisation_sound/LanguageManager.h"
#include "menus/chapters/ChapterActions.h"
#include "menus/chapters/ChapterPreview.h"
#include "menus/chapters/ScrollManager.h"
#include "menus/shell/MenuScreens.h"
#include "menus/timers/Countdown.h"
#include "story/GlobalVariables.h"
#include "tools/model/TesterMode.h"

namespace quenby {

ENGINE_COMPONENT(ScrolItemChapter);

using engine::Label;

void ScrolItemChapter::Describe(engine::Type<ScrolItemChapter>& type) {
    type.Field("isEndChapter", &ScrolItemChapter::isEndChapter)
        .Field("lockedMaterial", &ScrolItemChapter::lockedMaterial)
        .Field("unlockedMaterial", &ScrolItemChapter::unlockedMaterial)
        .Field("refreshrate", &ScrolItemChapter::refreshrate);
}

void ScrolItemChapter::SetUp() {
    ScrollItem::SetUp();
    if (IsEndMenu()) StartRoutine(ChapterSetting());
}

// Past the last chapter the tile gets none, and gives way to the preview's end of the story.
engine::Routine ScrolItemChapter::ChapterSetting() {
    // `data` is read after the pause, so a record set in the meantime is the one passed to the
    // preview.
    co_await engine::Seconds(0.2);
    ChapterPreview::instance->SetStoryChapter(data, this);
    if (!data) Owner().SetActive(false);
}

void ScrolItemChapter::SetData(std::shared_ptr<StoryChapter> record) {
    data = std::move(record);
    if (!data) return;
    // A missing button means that set-up has not run yet, as can happen when `SetData` directly
    // follows the creation of the component.
    if (!button) SetUp();
    PartAt<engine::Image>("Chapter_Img")->SetSprite(ScrollManager::Thumbnail(data->name));

    const bool isPromotion = data->state == ChapterStatus::Promotion;
    const std::string caption =
        isPromotion ? ChapterActions::TitleOf(*data) : ChapterActions::CaptionOf(*data);
    PartAt<Label>("Chapter/Text")->SetText(caption);
    PartAt<Label>("Chapter/TextLock")->SetText(caption);
    if (!isPromotion) PartAt<Label>("WatchTrailer/TextHolder/Text")->SetText(LanguageManager::trailer);
    OnStatusChange();
}

void ScrolItemChapter::OnStatusChange() {
    if (data->state > ChapterStatus::Promotion) return;
    const bool isWaiting = data->state == ChapterStatus::FreeToUnlock;
    // Both states get the locked material, but only the waiting one shows the slider, the video
    // button and the second caption. A chapter in `Lock` keeps the ordinary caption.
    const bool isLocked = isWaiting || data->state == ChapterStatus::Lock;
    Show("Slider", isWaiting);
    Show("Chapter/ButtonWatchVideo", isWaiting);
    Show("Chapter/Text", !isWaiting);
    Show("Chapter/TextLock", isWaiting);
    if (data->state == ChapterStatus::End) Show("WatchTrailer", IsEndMenu());
    PartAt<engine::Image>("Chapter_Img")->SetMaterial(isLocked ? lockedMaterial : unlockedMaterial);

    // The old refresh is stopped for whatever status is now shown, so a chapter that has opened
    // has no countdown left, and repeated calls don't pile up routines.
    StopRoutine("RefreshUnlockTime");
    if (isWaiting) SetDurationTime();
}

void ScrolItemChapter::SetDurationTime() {
    if (ShowCountdown(data->name, *PartAt<Label>("Slider/TextTime"), *PartAt<engine::Slider>("Slider"),
                      refreshrate) > 0)
        StartRoutine("RefreshUnlockTime", RefreshUnlockTime());
    else
        Unlock();
}

engine::Routine ScrolItemChapter::RefreshUnlockTime() {
    // Waits once and does not loop: the status change starts the next wait if time still remains.
    co_await engine::Seconds(refreshrate);
    OnStatusChange();
}

void ScrolItemChapter::Unlock() {
    GlobalVariables::Book().SetChapterUnlock(data);
    // The book never changes its first chapter.
    if (data->state != ChapterStatus::Unlock) return;
    // Runs only with the state at `Unlock`, which ends the cycle. With a chapter still waiting at
    // zero time, `OnStatusChange` would lead straight back into `Unlock` without end.
    OnStatusChange();
    if (ChapterPreview::instance) ChapterPreview::instance->CheckIfNeedUpdate(data, this);
}

void ScrolItemChapter::OnClick() {
    if (!isEndChapter)
        ChapterPreview::instance->SetStoryChapter(data, this);
    else if (data)
        ActOnChapter();
}

void ScrolItemChapter::ActOnChapter() {
    switch (data->state) {
        case ChapterStatus::Unlock:
            // The story index counts from zero, so chapter 3 is stored as 2.
            GlobalVariables::SetChapterStory(ChapterActions::NumberOf(*data) - 1);
            return ChapterActions::GoToStory();
        case ChapterStatus::Lock:
            if (HasTesterUnlockName()) return Unlock();
            if (IsMainMenu()) ChapterActions::AskToFinishPrevious();
            return;
        case ChapterStatus::End:
            return ChapterActions::OpenNextTrailer();
        case ChapterStatus::Promotion:
            return ChapterActions::OpenPromotion(*data);
        case ChapterStatus::FreeToUnlock:
            return;
    }
}

void ScrolItemChapter::Show(std::string_view path, bool isShown) {
    Owner().Find(path)->SetActive(isShown);
}

}  // namespace quenby
