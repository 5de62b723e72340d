#pragma once

#include <string>
#include <string_view>

namespace engine {

enum class Digits { Western, EasternArabic };

/// Arabic or Persian text as its joined presentation forms, without vowel marks, each row in display order:
/// from its left end to its right. A text without Arabic letters keeps its order. Shape a text only once.
std::string ShapeArabic(std::string_view text, Digits digits = Digits::Western);

/// Whether the character is a letter as `ShapeArabic` leaves it.
inline bool IsPresentationForm(char32_t c) {
    return (c >= 0xFB50 && c <= 0xFBFF) || (c >= 0xFE70 && c <= 0xFEFC);
}

}  // namespace engine
