/*
 * Turns an ad network's JSON record into an `ImpressionData`, and that into readable text. Both
 * directions walk `textFields`, so a text added there is read and printed alike. Numbers pass
 * through `TextAt` first, which levels out the quoting, and are then parsed; a missing one ends as
 * an empty optional.
 */
#include "platform/model/ImpressionData.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace quenby {
namespace {

constexpr std::pair<const char*, std::string ImpressionData::*> textFields[]{
    {"auctionId", &ImpressionData::auctionId},       {"adUnit", &ImpressionData::adUnit},
    {"country", &ImpressionData::country},           {"ab", &ImpressionData::ab},
    {"segmentName", &ImpressionData::segmentName},   {"placement", &ImpressionData::placement},
    {"adNetwork", &ImpressionData::adNetwork},       {"instanceName", &ImpressionData::instanceName},
    {"instanceId", &ImpressionData::instanceId},     {"precision", &ImpressionData::precision},
    {"encryptedCPM", &ImpressionData::encryptedCPM},
};

/// Networks differ in whether they quote their numbers.
std::string TextAt(const nlohmann::json& record, const char* key) {
    const auto value = record.find(key);
    if (value == record.end()) return "";
    if (value->is_string()) return *value;
    // A bare 0.25 becomes the text "0.25", the same as a quoted one. A null, a boolean, a list or
    // an object counts as missing.
    return value->is_number() ? value->dump() : "";
}

std::optional<double> NumberAt(const nlohmann::json& record, const char* key) {
    const std::string text = TextAt(record, key);
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be a number: "0.5 USD" stops early and is refused, and an empty text is
    // an error. `from_chars` also accepts "inf" and "nan", which the last test keeps out.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(number))
        return std::nullopt;
    return number;
}

}  // namespace

ImpressionData ImpressionData::Read(std::string_view json) {
    ImpressionData data;
    // With `false` for exceptions, a malformed text gives a discarded value, which is no object
    // and so is caught by the next test.
    const auto record = nlohmann::json::parse(json, nullptr, false);
    if (!record.is_object()) {
        engine::Log::Info("error parsing impression (it is no JSON object)");
        return data;
    }
    for (const auto& [key, field] : textFields) data.*field = TextAt(record, key);
    data.revenue = NumberAt(record, "revenue");
    data.lifetimeRevenue = NumberAt(record, "lifetimeRevenue");
    data.conversionValue = engine::TryParseInt(TextAt(record, "conversionValue"));
    return data;
}

std::string ImpressionData::ToString() const {
    std::string text;
    for (const auto& [key, field] : textFields) text += fmt::format("{}='{}', ", key, this->*field);
    // A missing number prints as 0, so this text cannot tell it from a real zero.
    return text + fmt::format("revenue={}, lifetimeRevenue={}, conversionValue={}", revenue.value_or(0),
                              lifetimeRevenue.value_or(0), conversionValue.value_or(0));
}

}  // namespace quenby
