/*
 * Writes the prompt of the language panel whenever the language changes, font first; the label is
 * used unchecked, so it must be assigned.
 */
#include "localisation_sound/localisers/Language_StartLanguage.h"

#include "localisation_sound/LanguageManager.h"

namespace quenby {

ENGINE_COMPONENT(Language_StartLanguage);

void Language_StartLanguage::Describe(engine::Type<Language_StartLanguage>& type) {
    type.Field("chooseLanguage", &Language_StartLanguage::chooseLanguage);
}

void Language_StartLanguage::OnLanguageChange() {
    SetFont();
    chooseLanguage->SetText(LanguageManager::chooseLanguage);
}

}  // namespace quenby
