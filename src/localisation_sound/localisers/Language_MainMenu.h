#pragma once

#include "localisation_sound/LanguageBase.h"

namespace quenby {

/// The localiser of the main menu's buttons.
class Language_MainMenu final : public LanguageBase {
public:
    static void Describe(engine::Type<Language_MainMenu>& type);

    void OnLanguageChange() override;
    void SetList() override { Register({shop, dailyReward}); }

private:
    engine::Ref<engine::Label> shop, dailyReward;
};

}  // namespace quenby
