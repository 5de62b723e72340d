#pragma once

#include "localisation_sound/LanguageBase.h"

namespace quenby {

/// The localiser of the share popup: only its button's font follows the language.
class Language_PopUpShare final : public LanguageBase {
public:
    static void Describe(engine::Type<Language_PopUpShare>& type);

    void OnLanguageChange() override { SetFont(); }
    void SetList() override { Register({btnShare}); }

private:
    engine::Ref<engine::Label> btnShare;
};

}  // namespace quenby
