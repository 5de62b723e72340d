/*
 * Writes the end menu's captions from the current strings of LanguageManager each time the
 * language changes. Six labels are required and two may be absent.
 */
#include "localisation_sound/localisers/Language_EndMenu.h"

#include "localisation_sound/LanguageManager.h"

namespace quenby {

ENGINE_COMPONENT(Language_EndMenu);

void Language_EndMenu::Describe(engine::Type<Language_EndMenu>& type) {
    type.Field("end", &Language_EndMenu::end)
        .Field("moreGames", &Language_EndMenu::moreGames)
        .Field("watchVideo", &Language_EndMenu::watchVideo)
        .Field("end2", &Language_EndMenu::end2)
        .Field("downloadNow", &Language_EndMenu::downloadNow)
        .Field("endInfo", &Language_EndMenu::endInfo)
        .Field("mainMenuText", &Language_EndMenu::mainMenuText)
        .Field("rate", &Language_EndMenu::rate);
}

void Language_EndMenu::OnLanguageChange() {
    SetFont();
    end->SetText(LanguageManager::end);
    moreGames->SetText(LanguageManager::moreGames);
    watchVideo->SetText(LanguageManager::watchVideo);
    // The second ending label shows the same string as the first, so both change with one entry of
    // the language file.
    end2->SetText(LanguageManager::end);
    // These two go with the promotion when it is switched off.
    if (downloadNow) downloadNow->SetText(LanguageManager::crossPromoDownloadButton);
    // Tested apart from downloadNow, so either label can be present without the other.
    if (endInfo) endInfo->SetText(LanguageManager::crossPromoInfo);
    rate->SetText(LanguageManager::rate);
    mainMenuText->SetText(LanguageManager::mainMenu);
}

}  // namespace quenby
