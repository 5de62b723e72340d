/*
 * Keeps the balance as one saved integer, which a change reads, recomputes and writes back at
 * once.
 */
#include "menus/model/Coins.h"

#include <algorithm>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "story/model/SaveManager.h"

namespace quenby::Coins {
namespace {

constexpr std::string_view key = "Coins";
constexpr int startingBalance = 200;

}  // namespace

int Balance() {
    return SaveManager::GetInt(key);
}

void OpenAccount() {
    // A balance already stored is written back unchanged; the 200 counts only where there is none.
    SaveManager::SetInt(key, SaveManager::GetInt(key, startingBalance));
}

void Add(std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits, so 2147483647 + 5 is clamped to 2147483647 before the cast.
    const auto balance = std::clamp<std::int64_t>(Balance() + amount, Limits::min(), Limits::max());
    SaveManager::SetInt(key, static_cast<int>(balance));
}

int ReadPrice(std::string_view text) {
    const std::optional<int> price = engine::TryParseInt(text);
    if (price && *price >= 0) return *price;
    engine::Log::Error("The price \"" + std::string(text) + "\" is not valid, so the answer is free");
    return 0;
}

}  // namespace quenby::Coins
