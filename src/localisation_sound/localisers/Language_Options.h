#pragma once

#include "localisation_sound/LanguageBase.h"

namespace quenby {

/// The localiser of the settings and their list of questions.
class Language_Options final : public LanguageBase {
public:
    static void Describe(engine::Type<Language_Options>& type);

    void OnLanguageChange() override;
    void SetList() override {
        Register({languages, rate, setName, sound, vibration, settings, report, music, voiceOver});
    }
    /// Writes the questions, which keep their own font.
    void FAQOpened();

private:
    engine::Ref<engine::Label> languages, rate, setName, sound, vibration, settings, report, music, voiceOver,
        changeLanguage, autoUpdate, clearCache, manualUpdate, updateFix, newChapter;
};

}  // namespace quenby
