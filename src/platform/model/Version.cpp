/*
 * Splits two version texts into numbers and compares them piece by piece.
 */
#include "platform/model/Version.h"

#include "engine/core/Strings.h"

namespace quenby {
namespace {

std::optional<std::vector<int>> ParseVersion(std::string_view text) {
    std::vector<int> numbers;
    for (const std::string& piece : engine::Split(text, '.')) {
        // An unreadable piece becomes -1, so one test refuses it along with negative numbers.
        numbers.push_back(engine::TryParseInt(piece).value_or(-1));
        if (numbers.back() < 0) return std::nullopt;
    }
    if (numbers.size() < 2 || numbers.size() > 4) return std::nullopt;
    return numbers;
}

}  // namespace

bool IsNewerVersion(std::string_view candidate, std::string_view present) {
    const auto newer = ParseVersion(candidate), older = ParseVersion(present);
    // Vectors compare number by number: 1.10 is newer than 1.9, and 1.2.0 than 1.2.
    return newer && older && *newer > *older;
}

}  // namespace quenby
