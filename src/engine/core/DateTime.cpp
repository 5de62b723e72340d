/*
 * Converts between seconds since 1970, calendar fields and text. Parsing goes through Scan and
 * formatting through Format, both in the plain C locale, with std::tm as the step between. What is
 * local follows the system's time zone, and the current time comes from a clock that can be
 * replaced.
 */
#include "engine/core/DateTime.h"

#include <array>
#include <chrono>
#include <clocale>
#include <ctime>

namespace engine {
namespace {

constexpr const char* httpPattern = "%a, %d %b %Y %H:%M:%S GMT";
constexpr const char* rfc850Pattern = "%A, %d-%b-%y %H:%M:%S GMT";
constexpr const char* asctimePattern = "%a %b %e %H:%M:%S %Y";

std::function<DateTime()> replacedClock;

locale_t PlainLocale() {
    // Day and month names stay English whatever locale the program runs in. It is made once and
    // kept until the process ends.
    static const locale_t plain = newlocale(LC_ALL_MASK, "C", nullptr);
    return plain;
}

std::tm ToTm(const CalendarTime& fields) {
    std::tm time{};
    time.tm_year = fields.year - 1900;
    time.tm_mon = fields.month - 1;
    time.tm_mday = fields.day;
    time.tm_hour = fields.hour;
    time.tm_min = fields.minute;
    time.tm_sec = fields.second;
    // Leaves it to mktime to find out whether daylight saving time applies on that date.
    time.tm_isdst = -1;
    return time;
}

CalendarTime ToFields(const std::tm& time) {
    return {time.tm_year + 1900, time.tm_mon + 1, time.tm_mday, time.tm_hour, time.tm_min, time.tm_sec};
}

std::tm UtcTm(std::time_t seconds) {
    std::tm time{};
    gmtime_r(&seconds, &time);
    return time;
}

std::tm LocalTm(std::time_t seconds) {
    std::tm time{};
    // localtime_r need not look at the time zone setting itself, so it is read again here.
    tzset();
    localtime_r(&seconds, &time);
    return time;
}

std::string Format(const std::tm& time, const char* pattern) {
    std::array<char, 128> text;
    // strftime_l answers 0 when the text does not fit in the array, which gives an empty string.
    return {text.data(), strftime_l(text.data(), text.size(), pattern, &time, PlainLocale())};
}

/// The fields, when the whole text fits the pattern and names a day that exists.
std::optional<std::tm> Scan(std::string_view text, const char* pattern) {
    // strptime_l needs a terminated string, which a view does not promise.
    const std::string terminated(text);
    std::tm time = ToTm({});
    const char* end = strptime_l(terminated.c_str(), pattern, &time, PlainLocale());
    // Catches a mismatch, where the end is null, as well as text left over after the pattern.
    if (end != terminated.c_str() + terminated.size()) return std::nullopt;
    // strptime_l accepts 31 February, which the later conversion would quietly turn into a day in
    // March.
    const auto date = std::chrono::year(time.tm_year + 1900) / (time.tm_mon + 1) / time.tm_mday;
    return date.ok() ? std::optional(time) : std::nullopt;
}

}  // namespace

DateTime DateTime::FromUnixSeconds(std::int64_t seconds) {
    DateTime instant;
    instant.seconds = seconds;
    return instant;
}

DateTime DateTime::FromUtc(const CalendarTime& fields) {
    std::tm time = ToTm(fields);
    return FromUnixSeconds(timegm(&time));
}

DateTime DateTime::FromLocal(const CalendarTime& fields) {
    std::tm time = ToTm(fields);
    return FromUnixSeconds(std::mktime(&time));
}

DateTime DateTime::Now() {
    return replacedClock ? replacedClock() : FromUnixSeconds(std::time(nullptr));
}

void DateTime::SetClock(std::function<DateTime()> clock) {
    replacedClock = std::move(clock);
}

std::optional<DateTime> DateTime::ParseIso(std::string_view text) {
    if (const auto time = Scan(text, "%Y-%m-%dT%H:%M:%S%z")) {
        // The fields are read as if they were UTC and the offset is then taken off: 12:00:00+0200
        // has an offset of 7200 seconds and becomes 10:00 UTC.
        return FromUtc(ToFields(*time)).AddSeconds(-time->tm_gmtoff);
    }
    // Without an offset the text means local time, and a date alone is tried last.
    if (const auto local = ParseLocal(text, "%Y-%m-%dT%H:%M:%S")) return local;
    return ParseLocal(text, "%Y-%m-%d");
}

std::optional<DateTime> DateTime::ParseHttp(std::string_view text) {
    // A year of fewer than four digits is no year of these forms.
    constexpr int firstYear = 1000;
    for (const char* pattern : {httpPattern, asctimePattern}) {
        const auto time = Scan(text, pattern);
        if (time && time->tm_year + 1900 >= firstYear) return FromUtc(ToFields(*time));
    }
    const auto time = Scan(text, rfc850Pattern);
    if (!time) return std::nullopt;
    // Of the years with those last two digits, the one that lies no more than 50 years ahead.
    CalendarTime fields = ToFields(*time);
    const int thisYear = Now().Utc().year;
    // With 2024 as this year, "30" gives 2030, while "94" gives 2094, which is beyond 2074 and so
    // becomes 1994. The year comes from Now, so a replaced clock decides here too.
    fields.year = thisYear - thisYear % 100 + fields.year % 100;
    if (fields.year > thisYear + 50) fields.year -= 100;
    return FromUtc(fields);
}

std::optional<DateTime> DateTime::ParseLocal(std::string_view text, const char* pattern) {
    const auto time = Scan(text, pattern);
    return time ? std::optional(FromLocal(ToFields(*time))) : std::nullopt;
}

std::string DateTime::ToIso() const {
    return Format(UtcTm(seconds), "%Y-%m-%dT%H:%M:%SZ");
}

std::string DateTime::ToHttp() const {
    return Format(UtcTm(seconds), httpPattern);
}

std::string DateTime::FormatLocal(const char* pattern) const {
    return Format(LocalTm(seconds), pattern);
}

CalendarTime DateTime::Utc() const {
    return ToFields(UtcTm(seconds));
}

CalendarTime DateTime::Local() const {
    return ToFields(LocalTm(seconds));
}

DateTime DateTime::Date() const {
    const CalendarTime fields = Local();
    // Only the date is passed on, so the time of day falls back to the defaults of CalendarTime.
    return FromLocal({fields.year, fields.month, fields.day});
}

DateTime DateTime::AddDays(int count) const {
    CalendarTime fields = Local();
    // The day may run past the month's end, as mktime carries it over: 31 January plus 1 is 1
    // February. Counting in calendar days keeps the local hour when daylight saving time changes
    // in between, which adding 24 hours would not.
    fields.day += count;
    return FromLocal(fields);
}

}  // namespace engine
