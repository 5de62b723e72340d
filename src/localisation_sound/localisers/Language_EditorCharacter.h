#pragma once

#include "localisation_sound/LanguageBase.h"

namespace quenby {

/// The localiser of the avatar editor's headings. `hairColor` and `hairAccessories` are optional.
class Language_EditorCharacter final : public LanguageBase {
public:
    static void Describe(engine::Type<Language_EditorCharacter>& type);

    void OnLanguageChange() override;
    void SetList() override { Register({hairStyle, hairColor, hairAccessories, eyeColor, outfits}); }

private:
    engine::Ref<engine::Label> hairStyle, hairColor, hairAccessories, eyeColor, outfits;
};

}  // namespace quenby
