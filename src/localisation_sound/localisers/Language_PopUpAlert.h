#pragma once

#include "localisation_sound/LanguageBase.h"

namespace quenby {

/// The localiser of the alert popup, which has no label of its own.
class Language_PopUpAlert final : public LanguageBase {
public:
    void OnLanguageChange() override { SetFont(); }
    void SetList() override { Register({}); }
};

}  // namespace quenby
