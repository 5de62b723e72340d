#pragma once

#include <cstdint>
#include <string_view>

/// The saved coin balance. Nothing here flushes the store.
namespace quenby::Coins {

int Balance();
/// Gives a new player the starting balance.
void OpenAccount();
/// The balance stops at the ends of its range, and never wraps round.
void Add(std::int64_t amount);
/// A price from content. One that is no number, or is negative, is logged and costs nothing.
int ReadPrice(std::string_view text);

}  // namespace quenby::Coins
