#pragma once

#include <string>

#include "engine/core/Settings.h"
#include "engine/scene/Component.h"

namespace quenby {

class StartLoading;

/// The overlay that promotes another story over the loading screen. Closing it lets the main menu in.
class StartAd final : public engine::Component {
public:
    static void Describe(engine::Type<StartAd>& type);

    void ClickedOnAd() const;
    /// From now on the back key closes the overlay.
    void EnableClose();
    void CloseStartAd();

private:
    engine::Routine WatchBackKey();

    bool stopCheckingForClose = true;
    std::string androidUrl = engine::Settings::GetString("crossPromoUrl");
    engine::Ref<StartLoading> test;
};

}  // namespace quenby
