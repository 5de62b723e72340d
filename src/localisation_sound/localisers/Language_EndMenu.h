/*
 * Declares the end menu's localiser, whose labels are bound through Describe, listed by SetList
 * and written by OnLanguageChange.
 */
#pragma once

#include "localisation_sound/LanguageBase.h"

namespace quenby {

/// The localiser of the end menu.
class Language_EndMenu final : public LanguageBase {
public:
    static void Describe(engine::Type<Language_EndMenu>& type);

    void OnLanguageChange() override;
    void SetList() override {
        // All eight are passed, so downloadNow and endInfo can be null in this list.
        Register({end, moreGames, watchVideo, end2, downloadNow, endInfo, mainMenuText, rate});
    }

private:
    engine::Ref<engine::Label> end, moreGames, watchVideo, end2, downloadNow, endInfo, mainMenuText, rate;
};

}  // namespace quenby
