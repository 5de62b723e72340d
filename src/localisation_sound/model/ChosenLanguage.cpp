/*
 * Decides by exact language code whether text needs shaping; the default argument reads
 * chosenLanguage anew at each call.
 */
#include "localisation_sound/model/ChosenLanguage.h"

#include "engine/core/ArabicShaping.h"

namespace quenby {

bool IsRightToLeft(std::string_view languageCode) {
    return languageCode == "_ar" || languageCode == "_ir";
}

std::string ShapeForLanguage(std::string_view text) {
    return IsRightToLeft() ? engine::ShapeArabic(text) : std::string(text);
}

}  // namespace quenby
