/*
 * Cuts, trims, replaces and parses text. `Words` and `Trim` return views into the caller's text,
 * which must outlive them, while `Split` and `ReplaceAll` return copies. The number functions all
 * go through `TryParse`, and the `Parse` ones turn its empty result into a `Fault`.
 */
#include "engine/core/Strings.h"

#include <charconv>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Fault.h"

namespace engine {
namespace {

constexpr std::string_view whiteSpace = " \t\r\n";

template <class Number>
std::optional<Number> TryParse(std::string_view text) {
    text = Trim(text);
    // `from_chars` takes no leading plus, so one is removed. In "+-5" it stays, which makes the
    // parse fail instead of giving -5.
    if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end must be reached, so "12px" is refused. `isfinite` refuses "inf" and "nan", which
    // `from_chars` accepts for a float.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t end; (end = text.find(separator)) != std::string_view::npos;
         text.remove_prefix(end + 1)) {
        pieces.emplace_back(text.substr(0, end));
    }
    pieces.emplace_back(text);
    return pieces;
}

std::vector<std::string_view> Words(std::string_view text) {
    std::vector<std::string_view> words;
    while (!(text = Trim(text)).empty()) {
        // For the last word the search gives `npos`, and `substr` then takes the rest.
        words.push_back(text.substr(0, text.find_first_of(whiteSpace)));
        text.remove_prefix(words.back().size());
    }
    return words;
}

std::string_view Trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(whiteSpace) - first + 1);
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
    std::string result;
    // The search goes on behind each match, so inserted text is not searched again: "a" to "aa"
    // turns "aaa" into six letters and ends. An empty `from` would match forever, hence the check.
    for (std::size_t at; !from.empty() && (at = text.find(from)) != std::string_view::npos;) {
        result.append(text.substr(0, at)).append(to);
        text.remove_prefix(at + from.size());
    }
    return result.append(text);
}

std::optional<int> TryParseInt(std::string_view text) {
    return TryParse<int>(text);
}

std::optional<float> TryParseFloat(std::string_view text) {
    return TryParse<float>(text);
}

int ParseInt(std::string_view text) {
    if (const auto value = TryParseInt(text)) return *value;
    throw Fault(fmt::format("\"{}\" is not a whole number", text));
}

float ParseFloat(std::string_view text) {
    if (const auto value = TryParseFloat(text)) return *value;
    throw Fault(fmt::format("\"{}\" is not a number", text));
}

}  // namespace engine
