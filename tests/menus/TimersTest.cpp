#include <gtest/gtest.h>

#include "menus/legacy/ReleaseDates.h"
#include "menus/timers/NotificationLogic.h"
#include "story/model/SaveManager.h"

namespace quenby {
namespace {

using engine::DateTime;

TEST(RemainingTime, TakesTheFormOfItsRange) {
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
    EXPECT_EQ(ReleaseDates::Of("5"), now.AddDays(21));

    SaveManager::SetString("Chapter_5", ReleaseDates::LongAgo().ToStored());
    ReleaseDates::Plan(7, now);
    EXPECT_EQ(ReleaseDates::Of("6"), now.AddDays(21));
    EXPECT_EQ(ReleaseDates::Of("7"), now.AddDays(28));
    SaveManager::DeleteAll();
}

}  // namespace
}  // namespace quenby
