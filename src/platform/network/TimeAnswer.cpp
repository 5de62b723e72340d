/*
 * Sorts a finished request into a time or one of three reasons for having none, testing in turn
 * for an answer, a Date header and a readable date. `time` is set exactly when `kind` is `Time`.
 */
#include "platform/network/TimeAnswer.h"

#include <fmt/format.h>

#include "engine/net/HttpRequest.h"

using namespace engine;

namespace quenby {

TimeAnswer TimeAnswer::Read(const HttpRequest& answer) {
    if (answer.Status() == 0) return {Kind::NoAnswer, {}, "no answer came (" + answer.Error() + ")"};
    const std::optional<std::string> date = answer.Header("date");
    if (!date) return {Kind::NoDate, {}, fmt::format("the answer (HTTP {}) has no Date", answer.Status())};
    const std::optional<DateTime> time = DateTime::ParseHttp(*date);
    if (!time) return {Kind::UnreadableDate, {}, fmt::format("its Date cannot be read: \"{}\"", *date)};
    return {Kind::Time, time, ""};
}

}  // namespace quenby
