/*
 * Checks how DateTime parses, formats and counts days, with a fixed clock or time zone where the
 * answer depends on one.
 */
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

TEST(DateTime, ReadsEveryFormOfAnHttpDate) {
    // A two-digit year is read against the present, so the clock is pinned to 4 January 2027. 77
    // becomes 2077, just under 50 years ahead, while 2078 would be more than 50 ahead, so 78
    // becomes 1978.
    DateTime::SetClock([] { return DateTime::FromUtc({2027, 1, 4}); });
    const std::pair<const char*, CalendarTime> readable[]{
        {"Sun, 06 Nov 1994 08:49:37 GMT", {1994, 11, 6, 8, 49, 37}},
        {"Sunday, 06-Nov-94 08:49:37 GMT", {1994, 11, 6, 8, 49, 37}},
        {"Tuesday, 01-Jan-30 12:00:00 GMT", {2030, 1, 1, 12}},
        {"Wednesday, 01-Jan-77 12:00:00 GMT", {2077, 1, 1, 12}},
        {"Friday, 01-Jan-78 12:00:00 GMT", {1978, 1, 1, 12}},
        {"Sun Nov  6 08:49:37 1994", {1994, 11, 6, 8, 49, 37}},
        {"Tue Jan 14 12:00:00 2030", {2030, 1, 14, 12}},
    };
    for (const auto& [text, fields] : readable)
        EXPECT_EQ(DateTime::ParseHttp(text), DateTime::FromUtc(fields)) << text;
    // Each has one thing wrong: a foreign zone, a year of the wrong length for its form, a day
    // that November lacks, another standard's layout or text left over.
    for (const char* unreadable :
         {"Sunday, 06-Nov-94 08:49:37 CET", "Sun Nov  6 08:49:37 94", "Sun, 06 Nov 94 08:49:37 GMT",
          "Sun Nov 31 08:49:37 1994", "1994-11-06T08:49:37Z", "Sun Nov  6 08:49:37 1994 GMT"})
        EXPECT_FALSE(DateTime::ParseHttp(unreadable)) << unreadable;
    DateTime::SetClock({});
}

TEST(DateTime, LocalDaysFollowTheZoneThroughAClockChange) {
    setenv("TZ", "CET-1CEST,M3.5.0,M10.5.0/3", 1);
    // 23:30 UTC is 00:30 on 31 March in this zone, so Date gives that local midnight. Clocks jump
    // from 2 to 3 that night, which leaves 23 hours to the next one.
    const DateTime day = DateTime::FromUtc({2030, 3, 30, 23, 30}).Date();
    EXPECT_EQ(day.Local(), (CalendarTime{2030, 3, 31}));
    EXPECT_EQ(day.AddDays(1) - day, 23 * 3600);
    unsetenv("TZ");
}

}  // namespace
}  // namespace engine
