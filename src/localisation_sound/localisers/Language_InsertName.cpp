/*
 * Writes the prompt of the name panel when the language changes; the label is used unchecked, so
 * it must be assigned.
 */
#include "localisation_sound/localisers/Language_InsertName.h"

#include "localisation_sound/LanguageManager.h"

namespace quenby {

ENGINE_COMPONENT(Language_InsertName);

void Language_InsertName::Describe(engine::Type<Language_InsertName>& type) {
    type.Field("insertName", &Language_InsertName::insertName);
}

void Language_InsertName::OnLanguageChange() {
    SetFont();
    insertName->SetText(LanguageManager::insertName);
}

}  // namespace quenby
