/*
 * Counts a chapter tile down to its saved release date and unlocks the chapter when the count runs
 * out. Start begins at once if the time is already known, and otherwise waits for OnTimeLoaded.
 * The server time is copied, the remaining seconds are worked out from it, and a routine then
 * takes off one tick per second.
 */
#include "menus/legacy/CoolDownCounter.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "localisation_sound/LanguageManager.h"
#include "menus/chapters/ChapterPreview.h"
#include "menus/chapters/ScrolItemChapter.h"
#include "menus/legacy/CooldownChecker.h"
#include "menus/legacy/ReleaseDates.h"
#include "menus/shell/MenuScreens.h"
#include "story/model/StoryState.h"

namespace quenby {

ENGINE_COMPONENT(CoolDownCounter);

namespace {

using namespace std::chrono_literals;

// Dividing one duration by another gives a whole count and drops the rest: 200000 s gives 2 and
// the word for days, 5400 s gives "1h" and 125 s gives "02:05".
std::string InLargestUnit(std::chrono::seconds left) {
    if (left >= 24h) return fmt::format("{} {}", left / 24h, LanguageManager::days);
    if (left >= 1h) return fmt::format("{}h", left / 1h);
    return fmt::format("{:02}:{:02}", left / 1min, left % 1min / 1s);
}

}  // namespace

void CoolDownCounter::Start() {
    CooldownChecker::OnTimeLoaded.AddListener(this, [this] { ChapterSettingFunc(); });
    if (CooldownChecker::IsTimeSet()) ChapterSettingFunc();
}

// The order matters: Refresh subtracts the time just taken and renames the object, and SetCoolDown
// looks up the date by that name.
void CoolDownCounter::ChapterSettingFunc() {
    TakeServerTime();
    Refresh();
    SetCoolDown();
}

void CoolDownCounter::TakeServerTime() {
    time = engine::FindComponent<CooldownChecker>("Canvas")->serverTime;
}

void CoolDownCounter::Refresh() {
    const auto chapter = Owner().Parent()->GetComponent<ScrolItemChapter>()->data;
    // Without a chapter, or at state End, the object's name and timeTillUnlock stay as they were.
    if (!chapter || chapter->state == ChapterStatus::End) return;
    Owner().SetName(chapter->name);
    const engine::DateTime date = ReleaseDates::Of(chapter->name);
    timeTillUnlock = std::chrono::seconds(date - time);
    engine::Log::Info(
        fmt::format("Chapter treba da se otkljuca: {} {} s", date.ToStored(), timeTillUnlock.count()));
}

void CoolDownCounter::SetCoolDown() {
    const std::string& name = Owner().Name();
    StartRoutine(TimeCheckControl(name == "Locker" ? engine::DateTime::Now() : ReleaseDates::Of(name)));
}

engine::Routine CoolDownCounter::TimeCheckControl(engine::DateTime date) {
    // A year before 2000 counts as no server time yet, so the checker's value is copied again each
    // frame until a real one arrives.
    while (time.Local().year < 2000) {
        co_await engine::NextFrame();
        TakeServerTime();
    }
    co_await engine::Seconds(0.5);
    engine::Log::Info("Serversko vreme: " + time.ToStored());
    if (const auto preview = ChapterPreview::instance; IsEndMenu())
        preview->SetStoryChapter(preview->data, preview->GetScrollItemChapter());
    if (date > time)
        StartRoutine(CoolDown());
    else
        engine::Log::Info("Otkljucan chapter: " + Owner().Name());
}

engine::Routine CoolDownCounter::CoolDown() {
    while (true) {
        if (IsEndMenu())
            ChapterPreview::instance->locker->Child(2)->Child(0)->GetComponent<engine::Label>()->SetText(
                counter->Text());
        timeTillUnlock -= tick;
        // With 3 s left at the start the label shows 00:02, then 00:01, and the next tick reaches
        // zero and goes to OpenChapter.
        if (timeTillUnlock > 0s)
            counter->SetText(InLargestUnit(timeTillUnlock));
        else if (CooldownChecker::IsTimeSet())
            OpenChapter();
        co_await engine::Seconds(tick.count());
    }
}

void CoolDownCounter::OpenChapter() const {
    if (IsEndMenu()) ChapterPreview::instance->locker->SetActive(false);
    const auto number = engine::TryParseInt(Owner().Name());
    if (!number || engine::Contains(Owner().Name(), "2")) return;
    StoryBook& book = GlobalVariables::Book();
    // Chapter names count from 1 and the list from 0, so chapter 3 is entry 2.
    if (const auto chapter = EntryAt(book.listChapter, *number - 1)) book.SetChapterUnlock(chapter);
}

}  // namespace quenby
