/*
 * Copies the remaining seconds from a tile's counter and counts them down separately in the
 * preview, lifting the lock when they run out. OnChapterChange takes the value, and SetCoolDown
 * replaces the former countdown with a new one.
 */
#include "menus/legacy/CooldownCheckerPreview.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "localisation_sound/LanguageManager.h"
#include "menus/chapters/ChapterActions.h"
#include "menus/chapters/ChapterPreview.h"
#include "menus/legacy/CoolDownCounter.h"
#include "menus/legacy/CooldownChecker.h"
#include "story/model/StoryProgress.h"

namespace quenby {

ENGINE_COMPONENT(CooldownCheckerPreview);

namespace {

using namespace std::chrono_literals;

// 100000 s gives 1, the word for days and "3h"; 4000 s gives "1h 06m"; 125 s gives "02:05".
std::string InTwoUnits(std::chrono::seconds left) {
    if (left >= 24h) return fmt::format("{} {} {}h", left / 24h, LanguageManager::days, left % 24h / 1h);
    if (left >= 1h) return fmt::format("{}h {:02}m", left / 1h, left % 1h / 1min);
    return fmt::format("{:02}:{:02}", left / 1min, left % 1min / 1s);
}

}  // namespace

void CooldownCheckerPreview::Describe(engine::Type<CooldownCheckerPreview>& type) {
    type.Field("timer", &CooldownCheckerPreview::timer)
        .Operation("OnChapterChange", &CooldownCheckerPreview::OnChapterChange);
}

void CooldownCheckerPreview::OnChapterChange(engine::Ref<CoolDownCounter> cdc) {
    timeTillUnlock = cdc->GetTimeTillUnlock();
    if (CooldownChecker::IsTimeSet()) SetCoolDown();
}

void CooldownCheckerPreview::SetCoolDown() {
    ShowTimer(timeTillUnlock > 0s);
    // A countdown left over from the previous tile would subtract from the same timeTillUnlock,
    // and the time would run twice as fast.
    StopAllRoutines();
    if (!ChapterPreview::instance->data) return;
    if (timeTillUnlock > 0s)
        StartRoutine(CoolDown());
    else
        ChapterPreview::instance->RemoveLock();
}

engine::Routine CooldownCheckerPreview::CoolDown() {
    const auto chapter = ChapterPreview::instance->data;
    // For chapter 5 with chapter 4 unfinished, the timer is hidden and this routine leaves the
    // lock alone. Chapters 1 and 2 skip the test.
    if (const int n = ChapterActions::NumberOf(*chapter);
        n >= 3 && !GlobalVariables::IsFinished(std::to_string(n - 1))) {
        ShowTimer(false);
        co_return;
    }
    while ((timeTillUnlock -= tick) > 0s) {
        timer->SetText(InTwoUnits(timeTillUnlock));
        co_await engine::Seconds(tick.count());
    }
    if (CooldownChecker::IsTimeSet() && !engine::Contains(chapter->name, "2"))
        ChapterPreview::instance->RemoveLock();
}

}  // namespace quenby
