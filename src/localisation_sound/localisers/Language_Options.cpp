/*
 * Writes the captions of the settings in two separate steps. OnLanguageChange fills the nine
 * labels that SetList registers, and FAQOpened fills the six questions. Both start with SetFont
 * and use their labels unchecked, so all fifteen must be assigned.
 */
#include "localisation_sound/localisers/Language_Options.h"

#include "localisation_sound/LanguageManager.h"
#include "localisation_sound/SoundManager.h"

namespace quenby {

ENGINE_COMPONENT(Language_Options);

// The names are given as strings, so renaming a member leaves its registered name as it was.
void Language_Options::Describe(engine::Type<Language_Options>& type) {
    type.Field("languages", &Language_Options::languages)
        .Field("rate", &Language_Options::rate)
        .Field("setName", &Language_Options::setName)
        .Field("sound", &Language_Options::sound)
        .Field("vibration", &Language_Options::vibration)
        .Field("settings", &Language_Options::settings)
        .Field("report", &Language_Options::report)
        .Field("music", &Language_Options::music)
        .Field("voiceOver", &Language_Options::voiceOver)
        .Field("changeLanguage", &Language_Options::changeLanguage)
        .Field("autoUpdate", &Language_Options::autoUpdate)
        .Field("clearCache", &Language_Options::clearCache)
        .Field("manualUpdate", &Language_Options::manualUpdate)
        .Field("updateFix", &Language_Options::updateFix)
        .Field("newChapter", &Language_Options::newChapter)
        .Operation("OnLanguageChange", &Language_Options::OnLanguageChange)
        .Operation("FAQOpened", &Language_Options::FAQOpened);
}

void Language_Options::OnLanguageChange() {
    SetFont();
    languages->SetText(LanguageManager::languages);
    rate->SetText(LanguageManager::rate);
    setName->SetText(LanguageManager::setName);
    settings->SetText(LanguageManager::settings);
    report->SetText(LanguageManager::reportProblem);
    sound->SetText(LanguageManager::soundEffects);
    music->SetText(LanguageManager::music);
    voiceOver->SetText(LanguageManager::voiceOver);
    // The caption depends on the vibration switch as well as the language. It is chosen at the
    // moment of the call, so after the switch changes it stays as it was until this method runs
    // again.
    vibration->SetText(SoundManager::vibrateOn ? LanguageManager::vibrateOn : LanguageManager::vibrateOff);
}

// The question labels are written nowhere else in this class, so after a language change they keep
// their old text until this runs.
void Language_Options::FAQOpened() {
    SetFont();
    changeLanguage->SetText(LanguageManager::changeLang);
    autoUpdate->SetText(LanguageManager::autoUpdate);
    clearCache->SetText(LanguageManager::clearCache);
    manualUpdate->SetText(LanguageManager::manualUpdate);
    updateFix->SetText(LanguageManager::missingUpdate);
    newChapter->SetText(LanguageManager::newChapter);
}

}  // namespace quenby
