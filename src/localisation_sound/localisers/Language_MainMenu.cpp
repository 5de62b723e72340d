/*
 * Writes the two captions of the main menu when the language changes.
 */
#include "localisation_sound/localisers/Language_MainMenu.h"

#include "localisation_sound/LanguageManager.h"

namespace quenby {

ENGINE_COMPONENT(Language_MainMenu);

void Language_MainMenu::Describe(engine::Type<Language_MainMenu>& type) {
    type.Field("shop", &Language_MainMenu::shop).Field("dailyReward", &Language_MainMenu::dailyReward);
}

void Language_MainMenu::OnLanguageChange() {
    SetFont();
    shop->SetText(LanguageManager::shop);
    // This label shows the freeCoins string, although a dailyReward string exists in
    // InterfaceTexts too.
    dailyReward->SetText(LanguageManager::freeCoins);
}

}  // namespace quenby
