#include <cstdlib>

#include <gmock/gmock.h>

#include "engine/core/DateTime.h"

namespace engine {
namespace {

using namespace testing;

TEST(DateTime, ReadsAndWritesItsForms) {
    const DateTime noon = DateTime::FromUnixSeconds(1893499200);
    EXPECT_EQ(noon.ToIso(), "2030-01-01T12:00:00Z");
    EXPECT_EQ(noon.ToHttp(), "Tue, 01 Jan 2030 12:00:00 GMT");
    EXPECT_EQ(DateTime::ParseHttp(noon.ToHttp()), noon);
    EXPECT_EQ(DateTime::ParseStored(noon.ToStored()), noon);
    EXPECT_EQ(DateTime::ParseIso("2030-01-01T14:30:00+02:30"), noon);
    for (const char* bad : {"", "soon", "2030-02-30T00:00:00Z", "2030-01-01T12:00:00Z!"}) {
        EXPECT_FALSE(DateTime::ParseIso(bad)) << bad;
    }
    EXPECT_FALSE(DateTime::ParseHttp("Tue, 01 Jan 2030 12:00:00 CET"));
}

TEST(DateTime, LocalDaysFollowTheZoneThroughAClockChange) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    const DateTime day = DateTime::FromUtc({2030, 3, 30, 23, 30}).Date();
    EXPECT_EQ(day.Local(), (CalendarTime{2030, 3, 31}));
    EXPECT_EQ(day.AddDays(1) - day, 23 * 3600);
    unsetenv("TZ");
}

}  // namespace
}  // namespace engine
