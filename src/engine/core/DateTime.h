#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// What a calendar and a clock show. Months and days count from 1.
struct CalendarTime {
    int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0;

    auto operator<=>(const CalendarTime&) const = default;
};

/// An instant, to the second. "Local" means in the device's time zone. No form depends on the locale.
class DateTime {
public:
    DateTime() = default;
    static DateTime FromUnixSeconds(std::int64_t seconds);
    static DateTime FromUtc(const CalendarTime& fields);
    static DateTime FromLocal(const CalendarTime& fields);

    /// The device's wall clock.
    static DateTime Now();
    /// Replaces the wall clock; an empty function brings the real one back.
    static void SetClock(std::function<DateTime()> clock);

    /// ISO 8601: "2030-01-01T12:00:00Z", or with an offset such as "+02:00". A time with neither, or a date
    /// alone, is local.
    static std::optional<DateTime> ParseIso(std::string_view text);
    /// "Tue, 01 Jan 2030 12:00:00 GMT", and the older forms that an HTTP date may still take:
    /// "Tuesday, 01-Jan-30 12:00:00 GMT" and "Tue Jan  1 12:00:00 2030".
    static std::optional<DateTime> ParseHttp(std::string_view text);
    /// A local time in a `strptime` pattern of numbers, such as "%d.%m.%Y %H:%M:%S".
    static std::optional<DateTime> ParseLocal(std::string_view text, const char* pattern);
    static std::optional<DateTime> ParseStored(std::string_view text) { return ParseIso(text); }

    std::string ToIso() const;
    std::string ToHttp() const;
    /// The local time in a `strftime` pattern, with English names.
    std::string FormatLocal(const char* pattern) const;
    /// The one form in which times are saved.
    std::string ToStored() const { return ToIso(); }

    std::int64_t UnixSeconds() const { return seconds; }
    CalendarTime Utc() const;
    CalendarTime Local() const;
    /// The start of the local day.
    DateTime Date() const;

    DateTime AddSeconds(std::int64_t count) const { return FromUnixSeconds(seconds + count); }
    /// The same local time of day, that many days on.
    DateTime AddDays(int count) const;
    /// The difference in seconds.
    std::int64_t operator-(DateTime earlier) const { return seconds - earlier.seconds; }
    auto operator<=>(const DateTime&) const = default;

private:
    std::int64_t seconds = 0;
};

}  // namespace engine
