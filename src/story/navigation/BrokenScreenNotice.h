#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace quenby {

/// The notice for when the main menu or the first screen cannot be loaded. It is written in the code, so that
/// it needs none of the game's own files. It says what is wrong, and offers to try again or to leave, as the
/// back key does.
class BrokenScreenNotice final : public engine::Component {
public:
    static void Describe(engine::Type<BrokenScreenNotice>& type);

    /// In place of the loaded screens, for the screen that could not be loaded.
    static void Show(std::string screen, std::string error);

    void TryAgain();
    void Leave();

    void SetUp() override;
    void Update() override;

private:
    engine::Ref<engine::Label> message;
    std::string screen;
};

/// From now on, a screen that cannot be loaded leads home, where a notice says so, with the place in the
/// story kept. When home or the first screen is what cannot be loaded, it leads to the plain notice.
void LeadOnFromBrokenScreens();

}  // namespace quenby
