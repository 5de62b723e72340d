/*
 * Checks how dates become waiting times: the text for a number of seconds, the weekly dates of
 * chapters, and saved times that lie ahead of the trusted clock. Dates are stored through
 * SaveManager as text, so a test plants a false one there, sets the time by hand and reads again.
 */
#include <gtest/gtest.h>

#include "menus/legacy/ReleaseDates.h"
#include "menus/model/Quest.h"
#include "menus/model/QuestDay.h"
#include "menus/timers/NotificationLogic.h"
#include "platform/network/InternetManager.h"
#include "story/model/SaveManager.h"
#include "support/HostTest.h"

namespace quenby {
namespace {

using engine::DateTime;

TEST(RemainingTime, TakesTheFormOfItsRange) {
    // The values lie on both sides of each border, as 59 and 60 or 3599 and 3600. Seconds are
    // dropped from the hour form (3725 is 1 h 2 min 5 s), and hours do not turn into days.
    const std::pair<int, const char*> forms[]{{0, "00 s"},         {59, "59 s"},     {60, "01:00 min"},
                                              {3599, "59:59 min"}, {3600, "1:00 h"}, {3725, "1:02 h"},
                                              {90000, "25:00 h"}};
    for (const auto& [seconds, text] : forms) EXPECT_EQ(NotificationLogic::GetFormatedTime(seconds), text);
}

TEST(WeeklyDates, FollowEachOtherAndStartLaterAfterAForgedOne) {
    SaveManager::DeleteAll();
    const DateTime now = DateTime::FromLocal({2030, 1, 1, 12});
    ReleaseDates::Plan(4, now);
    EXPECT_EQ(ReleaseDates::Of("2"), ReleaseDates::LongAgo());
    EXPECT_EQ(ReleaseDates::Of("4"), now.AddDays(14));

    ReleaseDates::Plan(5, now.AddDays(100));
    // Counted from the date kept for chapter 4, day 14 + 7 = 21, although the clock has moved on
    // by 100 days.
    EXPECT_EQ(ReleaseDates::Of("5"), now.AddDays(21));

    SaveManager::SetString("Chapter_5", ReleaseDates::LongAgo().ToStored());
    ReleaseDates::Plan(7, now);
    // Again a week after chapter 4's day 14, not a week after the false date of chapter 5.
    EXPECT_EQ(ReleaseDates::Of("6"), now.AddDays(21));
    EXPECT_EQ(ReleaseDates::Of("7"), now.AddDays(28));
    SaveManager::DeleteAll();
}

class SavedTimes : public tests::HostTest {
protected:
    ~SavedTimes() override { GlobalVariables::currentQuest.reset(); }
};

TEST_F(SavedTimes, ThatLieAheadOfTheTrustedTimeAreTakenAsNow) {
    constexpr int hour = 3600;
    const DateTime now = DateTime::FromUtc({2030, 6, 1, 12}), yearAhead = now.AddDays(365);
    Start();
    // A reference, so the assignments in the loop move the manager's own clock.
    DateTime& trusted = InternetManager::instance->serverTime;
    NotificationLogic& timers = *NotificationLogic::OfBridge();
    SaveManager::SetInt("3_unlockReward", 2);
    struct Case {
        const char* key;
        DateTime saved;
        std::function<int()> read;
        int onTheDay, aDayLater;
    };
    // The quest's answer is whether a new one comes; a timer's, the seconds left.
    const Case cases[]{
        {"LastQuestDate", yearAhead.Date(), [&] { return EstablishQuest(trusted); }, 0, 1},
        {"Notify_Time_Chapter_2", yearAhead, [&] { return timers.CheckChapterTime("2"); }, 24 * hour, 0},
        {"Notify_Time_Chapter_3", yearAhead.AddSeconds(-8 * hour),
         [&] { return timers.CheckChapterTime("3"); }, 16 * hour, -8 * hour},
    };
    // The second read shows that the first one stored the corrected time: a date still a year
    // ahead would be taken as now once more and give 24 hours again instead of 0. Chapter 3 goes
    // from 16 hours left to 16 - 24 = -8.
    for (const auto& [key, saved, read, onTheDay, aDayLater] : cases) {
        SaveManager::SetString(key, saved.ToStored());
        trusted = now;
        EXPECT_EQ(read(), onTheDay) << key;
        trusted = now.AddDays(1);
        EXPECT_EQ(read(), aDayLater) << key;
    }
}

}  // namespace
}  // namespace quenby
