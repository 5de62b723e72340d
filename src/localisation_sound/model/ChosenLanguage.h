#pragma once

#include <string>
#include <string_view>

namespace quenby {

/// The code of the interface language. Only `LanguageManager` writes it.
inline std::string chosenLanguage = "_eng";

/// Whether the language is Arabic or Persian.
bool IsRightToLeft(std::string_view languageCode = chosenLanguage);
/// The text as it is shown: shaped when the chosen language is right to left, otherwise unchanged.
std::string ShapeForLanguage(std::string_view text);

}  // namespace quenby
