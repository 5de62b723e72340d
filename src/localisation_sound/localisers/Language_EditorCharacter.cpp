/*
 * Writes the avatar editor's headings in the current language, after SetFont has dealt with the
 * font.
 */
#include "localisation_sound/localisers/Language_EditorCharacter.h"

#include "localisation_sound/LanguageManager.h"

namespace quenby {

ENGINE_COMPONENT(Language_EditorCharacter);

void Language_EditorCharacter::Describe(engine::Type<Language_EditorCharacter>& type) {
    type.Field("hairStyle", &Language_EditorCharacter::hairStyle)
        .Field("hairColor", &Language_EditorCharacter::hairColor)
        .Field("hairAccessories", &Language_EditorCharacter::hairAccessories)
        .Field("eyeColor", &Language_EditorCharacter::eyeColor)
        .Field("outfits", &Language_EditorCharacter::outfits);
}

void Language_EditorCharacter::OnLanguageChange() {
    SetFont();
    // This label, eyeColor and outfits are used without a check, so they must be assigned wherever
    // the component stands. The two tested ones may be missing, and their headings are then
    // skipped.
    hairStyle->SetText(LanguageManager::hairStyles);
    if (hairColor) hairColor->SetText(LanguageManager::hairColours);
    if (hairAccessories) hairAccessories->SetText(LanguageManager::hairAccessories);
    eyeColor->SetText(LanguageManager::eyeColours);
    outfits->SetText(LanguageManager::outfits);
}

}  // namespace quenby
