/*
 * Shows one chapter with the buttons that its status allows, or the end of the story when there is
 * no chapter. SetStoryChapter is the way in: it keeps the chapter and its tile, sets picture and
 * texts, and hands the status to ShowStatus, which switches the controls and restarts or stops the
 * countdown. On the end menu a finished countdown unlocks the chapter, and UpdateCurrentChapter
 * sends it through the same path again. SetUp must have run before that, since it builds the table
 * of pictures.
 */
#include "menus/chapters/ChapterPreview.h"

#include "chat_content/voice/VoiceOverPrompt.h"
#include "engine/anim/Animator.h"
#include "engine/core/Strings.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"
#include "localisation_sound/LanguageManager.h"
#include "localisation_sound/LocalisedText.h"
#include "menus/chapters/ChapterActions.h"
#include "menus/chapters/ScrolItemChapter.h"
#include "menus/shell/MenuScreens.h"
#include "menus/timers/Countdown.h"
#include "platform/bridge/ZorvaneCMS.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryState.h"

namespace quenby {

ENGINE_COMPONENT(ChapterPreview);

namespace {

constexpr int videosPerChapter = 5;
// Stands for a missing trailer, both as an entry of trailerList and as TrailerOf's answer for a
// chapter outside it.
constexpr std::string_view noTrailer = "null";

/// Without a chapter, the last chapter's picture shows the end of the story.
std::string PictureOf(const StoryChapter* chapter) {
    // Chapter "3" gives "chapter_preview_3"; with no chapter, a book of 12 gives
    // "chapter_preview_12".
    const int number =
        chapter ? ChapterActions::NumberOf(*chapter) : GlobalVariables::Book().numberOfStoryChapter;
    return "chapter_preview_" + std::to_string(number);
}

}  // namespace

void ChapterPreview::Describe(engine::Type<ChapterPreview>& type) {
    type.Field("playButton", &ChapterPreview::playButton)
        .Field("trailerButton", &ChapterPreview::trailerButton)
        .Field("rewardButton", &ChapterPreview::rewardButton)
        .Field("coinsButton", &ChapterPreview::coinsButton)
        .Field("bigChapterImage", &ChapterPreview::bigChapterImage)
        .Field("chapterName", &ChapterPreview::chapterName)
        .Field("chapterNumber", &ChapterPreview::chapterNumber)
        .Field("chooseChapter", &ChapterPreview::chooseChapter)
        .Field("contentText", &ChapterPreview::contentText)
        .Field("freeInText", &ChapterPreview::freeInText)
        .Field("shopText", &ChapterPreview::shopText)
        .Field("trailerList", &ChapterPreview::trailerList)
        .Field("spriteChapterThumb", &ChapterPreview::spriteChapterThumb)
        .Field("locker", &ChapterPreview::locker)
        .Field("timer", &ChapterPreview::timer)
        .Field("slider", &ChapterPreview::slider)
        .Field("timerObject", &ChapterPreview::timerObject)
        .Field("newChapterDate", &ChapterPreview::newChapterDate)
        .Field("endObject", &ChapterPreview::endObject)
        .Field("voiceOverPromptAnim", &ChapterPreview::voiceOverPromptAnim)
        .Field("chapterCost", &ChapterPreview::chapterCost)
        .Field("resetStoryCost", &ChapterPreview::resetStoryCost)
        .Operation("playChapter", &ChapterPreview::playChapter)
        .Operation("PlayTrailer", &ChapterPreview::PlayTrailer)
        .Operation("SetResetStory", &ChapterPreview::SetResetStory)
        .Operation("BuyChapter", &ChapterPreview::BuyChapter);
    type.Field("prompt", &ChapterPreview::prompt);
}

void ChapterPreview::SetUp() {
    // Comparing with this lets the same object be set up again, while another one gives way to it.
    if (instance && instance.get() != this) return Destroy();
    instance = this;
    // The end menu keeps a table that is already filled; elsewhere it is rebuilt.
    if (!IsEndMenu() || dicSpriteChapterThumb.empty())
        dicSpriteChapterThumb = ChapterActions::ByName(spriteChapterThumb);
    // ShowStatus writes the sepia amount into the material, so the image needs its own copy, or
    // others that share the material would change with it.
    bigChapterImage->SetMaterial(bigChapterImage->GetMaterial()->Copy());
    if (!newChapterDate) return;
    const std::string& date = ZorvaneCMS::Instance()->newChapterDate;
    newChapterDate->GetComponent<engine::Label>()->SetText(date);
    // With no date to show, a LocalisedText is added to supply the "comingSoon" string.
    if (date.empty()) newChapterDate->AddComponent<LocalisedText>()->SetKey("comingSoon");
}

void ChapterPreview::OnEnable() {
    if (!IsEndMenu()) {
        chooseChapter->SetText(LanguageManager::chooseChapter);
        contentText->SetText(LanguageManager::contentText);
    }
    if (shopText) shopText->SetText(LanguageManager::shop);
    freeInText->SetText(LanguageManager::freeIn);
}

void ChapterPreview::SetStoryChapter(std::shared_ptr<StoryChapter> chapter,
                                     engine::Ref<ScrolItemChapter> tile) {
    if (prompt && chapter) prompt->lastChapter = ChapterActions::NumberOf(*chapter);
    resetStory = false;
    // A promotion opens its link and returns before data changes, so the preview goes on showing
    // the chapter it had.
    if (chapter && chapter->state == ChapterStatus::Promotion) return ChapterActions::OpenPromotion(*chapter);

    // The parameter is empty from here on, so the lines below use data. Null is a valid value and
    // means the end of the story.
    data = std::move(chapter);
    scriptReference = tile;
    bigChapterImage->SetSprite(EntryOf(dicSpriteChapterThumb, PictureOf(data.get())));
    if (data) {
        chapterName->SetText(ChapterActions::TitleOf(*data));
        chapterNumber->SetText(ChapterActions::CaptionOf(*data));
    }
    ShowStatus(data ? data->state : ChapterStatus::End);
}

// Loads ahead the picture that SetStoryChapter would show for the same chapter. Null means the end
// here too, and a promotion is skipped because it never gets a picture in the preview.
void ChapterPreview::Foresee(const StoryChapter* chapter) const {
    if (chapter && chapter->state == ChapterStatus::Promotion) return;
    const std::string name = PictureOf(chapter);
    for (const auto& sprite : spriteChapterThumb) {
        if (sprite && sprite->Name() == name) engine::Renderer::Load(*sprite);
    }
}

// Unlock shows the play button. Lock shows the lock, the coins button and a sepia picture;
// FreeToUnlock adds the timer to these and, while videos are still offered, the reward button.
void ChapterPreview::ShowStatus(ChapterStatus status) {
    const bool isWaiting = status == ChapterStatus::FreeToUnlock;
    const bool isLocked = isWaiting || status == ChapterStatus::Lock;
    playButton->SetActive(status == ChapterStatus::Unlock);
    coinsButton->SetActive(isLocked);
    rewardButton->SetActive(isWaiting && IsVideoOffered());
    locker->SetActive(isLocked);
    timerObject->SetActive(isWaiting);
    bigChapterImage->GetMaterial()->SetFloat("_SepiaAmount", isLocked ? 1 : 0);
    if (newChapterDate) newChapterDate->SetActive(status == ChapterStatus::End && !IsEndMenu());
    // A status other than End needs a chapter, because its name and state are read from here on.
    if (status == ChapterStatus::End)
        ShowEnd();
    else
        EnableTrailer(data->name);

    // Asking for the time of a chapter that does not wait would start a timer for it.
    StopRoutine("RefreshUnlockTime");
    // The earlier countdown has been stopped by now, so two never run side by side.
    if (isWaiting) StartRoutine("RefreshUnlockTime", RefreshUnlockTime());
}

void ChapterPreview::ShowEnd() {
    trailerButton->SetActive(false);
    chapterName->SetText(LanguageManager::end);
    chapterNumber->SetText(IsEndMenu() ? LanguageManager::end : "");
    if (IsEndMenu() && endObject) endObject->SetActive(true);
}

void ChapterPreview::CheckIfNeedUpdate(std::shared_ptr<StoryChapter> chapter,
                                       engine::Ref<ScrolItemChapter> tile) {
    // Chapters are matched by name, so a new object for the chapter on display replaces the one
    // held. The given chapter must not be null.
    if (data && data->name == chapter->name) SetStoryChapter(std::move(chapter), tile);
}

void ChapterPreview::UpdateCurrentChapter() {
    // A countdown that has just ended reaches this from inside its own routine. ShowStatus starts
    // a new one if the chapter still waits.
    StopAllRoutines();
    // The pointer is passed by value, so data can be moved into from the copy without losing the
    // chapter.
    SetStoryChapter(data, scriptReference);
    if (data && scriptReference) scriptReference->OnStatusChange();
}

bool ChapterPreview::EnableTrailer(std::string_view chapterName) {
    const bool hasTrailer = TrailerOf(chapterName) != noTrailer;
    trailerButton->SetActive(hasTrailer);
    return hasTrailer;
}

std::string ChapterPreview::TrailerOf(std::string_view chapterName) const {
    // Chapter "1" reads entry 0. A name that is no number gives -1, and chapter "4" with three
    // entries gives 3; both are out of range and mean no trailer.
    const int index = engine::TryParseInt(chapterName).value_or(0) - 1;
    return index >= 0 && index < std::ssize(trailerList) ? trailerList[index] : std::string(noTrailer);
}

engine::Routine ChapterPreview::RefreshUnlockTime() {
    // The first update comes before the first wait, so the time is right as soon as the timer
    // appears. The state is checked again after each wait, which ends the loop once the chapter is
    // unlocked.
    while (data->state == ChapterStatus::FreeToUnlock) {
        SetDurationTime();
        co_await engine::Seconds(refreshrate);
    }
}

// On the main menu the chapter's tile does the unlocking.
void ChapterPreview::SetDurationTime() {
    if (ShowCountdown(data->name, *timer, *slider, refreshrate) > 0 || !IsEndMenu()) return;
    GlobalVariables::Book().SetChapterUnlock(data);
    // If the book has left the chapter waiting, nothing is redrawn and the next round tries again.
    if (data->state == ChapterStatus::Unlock) UpdateCurrentChapter();
}

int ChapterPreview::Number() const {
    // Needs a chapter, so it must not be called while the end of the story is shown.
    return ChapterActions::NumberOf(*data);
}

bool ChapterPreview::IsVideoOffered() const {
    // The count is saved per chapter under its name: 0 to 4 still offer a video, and 5 ends the
    // offer.
    return SaveManager::GetInt(data->name + "_unlockReward") < videosPerChapter;
}

}  // namespace quenby
