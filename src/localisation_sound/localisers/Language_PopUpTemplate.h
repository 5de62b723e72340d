#pragma once

#include "localisation_sound/LanguageBase.h"

namespace quenby {

/// The localiser of the plain popup, which has no label of its own.
class Language_PopUpTemplate final : public LanguageBase {
public:
    void OnLanguageChange() override { SetFont(); }
    void SetList() override { Register({}); }
};

}  // namespace quenby
