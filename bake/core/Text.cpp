/*
 * Helpers that trim, split and parse text, and turn offsets into line numbers.
 */
#include "core/Text.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace bake {

std::string Trim(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    const size_t first = text.find_first_not_of(blanks);
    if (first == text.npos) return "";
    // In "  ab " the first is 2 and the last is 3, so 3 + 1 - 2 = 2 bytes remain.
    return std::string(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

std::vector<std::string> Split(std::string_view text, std::string_view separators) {
    std::vector<std::string> pieces;
    for (size_t end = 0, start = 0; (start = text.find_first_not_of(separators, end)) != text.npos;) {
        // After the last piece `end` is npos: substr cuts the length to what is left, and the next
        // search finds nothing.
        end = text.find_first_of(separators, start);
        pieces.emplace_back(text.substr(start, end - start));
    }
    return pieces;
}

std::optional<double> ParseNumber(std::string_view text) {
    double number = 0;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, number);
    // "12px" stops short of `last`, and "inf" parses but is not finite.
    if (error != std::errc{} || end != last || !std::isfinite(number)) return std::nullopt;
    return number;
}

int LineAt(std::string_view text, size_t offset) {
    return 1 + static_cast<int>(std::ranges::count(text.substr(0, offset), '\n'));
}

}  // namespace bake
