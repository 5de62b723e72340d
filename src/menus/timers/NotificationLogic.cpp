/*
 * Keeps each chapter's unlock timer as a saved start and duration, and works out the seconds left
 * against the server time. A query runs from CheckChapterTime through GetChapterTime to
 * StartWithCuts, which starts a missing timer, so even a query can write to the save and send a
 * notification. New starts are written by SetChapterTime, which saves them and sends the
 * notification anew. Notifications reach the host through AndroidExtension, with an id and a
 * message derived from the chapter's number.
 */
#include "menus/timers/NotificationLogic.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "localisation_sound/LanguageManager.h"
#include "platform/bridge/AndroidExtension.h"
#include "platform/bridge/ZorvaneCMS.h"
#include "platform/network/InternetManager.h"
#include "story/model/SaveManager.h"

namespace quenby {

ENGINE_COMPONENT(NotificationLogic);

namespace {

using engine::DateTime;

const std::string dots(54, '.'), pluses(31, '+'), alarm(27, '!');

std::string StartKey(const std::string& chapterName) {
    return "Notify_Time_Chapter_" + chapterName;
}

std::string DurationKey(const std::string& chapterName) {
    return "Notify_Duration_Chapter_" + chapterName;
}

bool IsTimeTrusted() {
    return InternetManager::instance->ValidDate();
}

DateTime ServerTime() {
    return InternetManager::instance->serverTime;
}

/// The trusted time never steps back, so a start that it has not reached was written by no trusted time.
bool LiesAhead(DateTime start) {
    // False without trusted time, so a saved start is then taken as it stands.
    return IsTimeTrusted() && start > ServerTime();
}

int VideosWatched(const std::string& chapterName) {
    return SaveManager::GetInt(chapterName + "_unlockReward");
}

/// The number in a name such as "chapter5"; 0 for any other name.
int ChapterOf(std::string_view name) {
    constexpr std::string_view prefix = "chapter";
    return name.starts_with(prefix) ? engine::TryParseInt(name.substr(prefix.size())).value_or(0) : 0;
}

// Sending and cancelling both take the id from here, so a change must keep it the same for both.
// "chapter5" gives 1112335; a name outside 2 to 20 gets 1112334, which is also chapter 4's id.
int IdOf(std::string_view name) {
    const int chapter = ChapterOf(name);
    return chapter >= 2 && chapter <= 20 ? 1112330 + chapter : 1112334;
}

std::string MessageOf(std::string_view name) {
    const int chapter = ChapterOf(name);
    return chapter >= 2 && chapter <= 7 ? LanguageManager::chapterUnlocked : "Back to story!";
}

}  // namespace

engine::Ref<NotificationLogic> NotificationLogic::OfBridge() {
    return ZorvaneCMS::Instance()->GetComponent<NotificationLogic>();
}

int NotificationLogic::CheckChapterTime(const std::string& chapterName) {
    // Without trusted time the timer is not even looked up, so none is started or mended.
    return IsTimeTrusted() ? SecondsLeft(chapterName, GetChapterTime(chapterName)) : unknownTime;
}

// A default timer begun an hour ago gives 86400 - 3600 = 82800.
int NotificationLogic::SecondsLeft(const std::string& chapterName, DateTime start) const {
    const std::int64_t left = start.AddSeconds(GetChapterDurationInSeconds(chapterName)) - ServerTime();
    // The upper bound stops one short of unknownTime, so that a real result cannot be mistaken for
    // it; both bounds fit an int, which makes the cast lossless.
    return static_cast<int>(std::clamp<std::int64_t>(left, -unknownTime, unknownTime - 1));
}

DateTime NotificationLogic::GetChapterTime(const std::string& chapterName) {
    return StartWithCuts(chapterName, VideosWatched(chapterName));
}

// A readable start that is not ahead of the trusted time is returned unchanged. One that lies
// ahead is replaced by now less the cuts, and a missing or unreadable one by now without cuts.
DateTime NotificationLogic::StartWithCuts(const std::string& chapterName, int videos) {
    const std::string key = StartKey(chapterName);
    if (SaveManager::HasKey(key)) {
        const std::optional<DateTime> start = DateTime::ParseStored(SaveManager::GetString(key));
        if (start && !LiesAhead(*start)) return *start;
        if (start) return StartNowWithCuts(chapterName, videos);
        engine::Log::Warning("The saved " + key + " is no time, so the timer starts anew");
        // The unreadable entry has to go first, because SetChapterTime without `update` leaves an
        // existing key alone.
        SaveManager::DeleteKey(key);
    }
    SetChapterTime(chapterName, false, "");
    return ServerTime();
}

DateTime NotificationLogic::StartNowWithCuts(const std::string& chapterName, int videos) {
    // Two videos put the start 28800 seconds before now, so a 24-hour timer has 16 hours left.
    const DateTime start = ServerTime().AddSeconds(-std::int64_t{cutPerVideo} * videos);
    engine::Log::Warning("The saved " + StartKey(chapterName) +
                         " is still to come, so the timer starts now, less its videos");
    SetChapterTime(chapterName, true, start.ToStored());
    return start;
}

int NotificationLogic::GetChapterDurationInSeconds(const std::string& chapterName) const {
    return SaveManager::GetInt(DurationKey(chapterName), defaultDuration);
}

// Set the duration before the start: SetChapterTime reads the saved duration to time the
// notification.
void NotificationLogic::SetChapterDuration(const std::string& chapterName, int sec) {
    SaveManager::SetInt(DurationKey(chapterName), sec);
    SaveManager::Save();
}

void NotificationLogic::SetChapterTime(const std::string& chapterName, bool update,
                                       const std::string& newTime) {
    if (!update && SaveManager::HasKey(StartKey(chapterName))) {
        engine::Log::Info("Vec je podeseno vreme za chapter_" + chapterName);
        return;
    }
    const std::string start = update ? newTime : ServerTime().ToStored();
    SaveManager::SetString(StartKey(chapterName), start);
    SaveManager::Save();
    // A `newTime` that cannot be read is counted as now, for the notification's delay only.
    const int left = SecondsLeft(chapterName, DateTime::ParseStored(start).value_or(ServerTime()));
    // The bare number "5" becomes "chapter5", the form that ChapterOf reads. An overdue timer
    // sends a delay of 0 instead of a negative one.
    SendNotification("chapter" + chapterName, std::max(left, 0));
}

void NotificationLogic::ReduceTimeToUnlock(const std::string& chapterName) {
    if (!IsTimeTrusted()) return;
    // The bridge has counted this video already; its cut is made here, and not by a mended start as well.
    const DateTime start = StartWithCuts(chapterName, std::max(VideosWatched(chapterName) - 1, 0));
    // Moving the start back four hours shortens the wait by as much: 20 hours left become 16. If
    // the start had to be mended after three videos, it already holds two cuts, and this is the
    // third.
    SetChapterTime(chapterName, true, start.AddSeconds(-cutPerVideo).ToStored());
}

// Expects zero or more. 45 gives "45 s", 125 gives "02:05 min" and 5400 gives "1:30 h"; from an
// hour upwards the seconds are dropped.
std::string NotificationLogic::GetFormatedTime(int second) {
    if (second < 60) return CheckBitNumber(second) + " s";
    if (second < 3600) return CheckBitNumber(second / 60) + ":" + CheckBitNumber(second % 60) + " min";
    return std::to_string(second / 3600) + ":" + CheckBitNumber(second % 3600 / 60) + " h";
}

std::string NotificationLogic::CheckBitNumber(int value) {
    return (value > 9 ? "" : "0") + std::to_string(value);
}

void NotificationLogic::SendNotification(const std::string& text, int secDuration) {
    // This device-clock time goes into the log only; the host is given the delay in seconds.
    const std::string due = DateTime::Now().AddSeconds(secDuration).FormatLocal("%Y-%m-%d %H:%M:%S");
    engine::Log::Info(fmt::format("{}SendNotification {} : {}", dots, text, due));
    const std::string message = MessageOf(text);
    const std::string deed = fmt::format("Saljem notifikaciju: {} - za period: {} s", message, secDuration);
    engine::Log::Info(fmt::format("{} {}  ; id = {}", pluses, deed, IdOf(text)));
    // A failed call is logged and goes no further, so a timer saved just before stays in force.
    if (!AndroidExtension::CallMethodWith("sendNotification", {message, secDuration, IdOf(text)}))
        engine::Log::Info(fmt::format("{} ERROR {}", alarm, deed));
}

// `text` must be the name used for sending, since the id is derived from it.
void NotificationLogic::CloseNotification(const std::string& text) {
    engine::Log::Info(fmt::format("{}closeNotification {}", dots, text));
    const std::string deed = "Zatvaram notifikaciju: " + MessageOf(text);
    engine::Log::Info(fmt::format("{} {} ; id = {}", pluses, deed, IdOf(text)));
    if (!AndroidExtension::CallMethodWith("cancelNotification", {IdOf(text)}))
        engine::Log::Info(fmt::format("{} ERROR {}", alarm, deed));
}

}  // namespace quenby
