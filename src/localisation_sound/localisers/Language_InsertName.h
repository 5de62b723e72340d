#pragma once

#include "localisation_sound/LanguageBase.h"

namespace quenby {

/// The localiser of the panel that asks for the player's name.
class Language_InsertName final : public LanguageBase {
public:
    static void Describe(engine::Type<Language_InsertName>& type);

    void OnLanguageChange() override;
    void SetList() override { Register({insertName}); }

private:
    engine::Ref<engine::Label> insertName;
};

}  // namespace quenby
