#pragma once

#include "localisation_sound/LanguageBase.h"

namespace quenby {

/// The localiser of the language panel.
class Language_StartLanguage final : public LanguageBase {
public:
    static void Describe(engine::Type<Language_StartLanguage>& type);

    void OnLanguageChange() override;
    void SetList() override { Register({chooseLanguage}); }

private:
    engine::Ref<engine::Label> chooseLanguage;
};

}  // namespace quenby
