/*
 * Fetches the message anew each time the panel is enabled, so it follows the language without
 * being a LanguageBase or setting a font.
 */
#include "localisation_sound/localisers/NoAdPanelLanguageManager.h"

#include "localisation_sound/LanguageManager.h"

namespace quenby {

ENGINE_COMPONENT(NoAdPanelLanguageManager);

void NoAdPanelLanguageManager::Describe(engine::Type<NoAdPanelLanguageManager>& type) {
    type.Field("noAdText", &NoAdPanelLanguageManager::noAdText);
}

void NoAdPanelLanguageManager::OnEnable() {
    noAdText->SetText(LanguageManager::noAdsExcuse);
}

}  // namespace quenby
