#pragma once

#include <string>
#include <string_view>

/// The saved keys that put prices on the answers of the coming choice.
namespace quenby::PricedAnswers {

/// Present when some answer has a price.
inline constexpr std::string_view markKey = "HasChoiceBuy";
/// More than any panel has buttons for.
inline constexpr int mostAnswers = 16;

/// Holds that answer's price in coins, as text.
std::string PriceKey(int answer);
/// Deletes the mark and the prices, without saving.
void Clear();

}  // namespace quenby::PricedAnswers
