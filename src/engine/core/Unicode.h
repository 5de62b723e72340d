#pragma once

#include <limits>
#include <string>
#include <string_view>

/// UTF-8 text by characters. A byte that is not valid UTF-8 reads as U+FFFD.
namespace engine::Unicode {

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

int Length(std::string_view text);
/// Up to `count` characters from `start` on; what lies outside the text is left out.
std::string Substring(std::string_view text, int start, int count = std::numeric_limits<int>::max());
std::string Reverse(std::string_view text);
/// The same in every language.
std::string ToLower(std::string_view text);

}  // namespace engine::Unicode
