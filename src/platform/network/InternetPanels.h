#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace quenby {

/// The texts and buttons of the no-internet panel and its siblings. Each label is optional.
class InternetPanels final : public engine::Component {
public:
    static void Describe(engine::Type<InternetPanels>& type);

    void PlayOffline();
    /// Keeps the place in the story, and quits a moment later.
    void ExitApp();
    void Quit();

    void OnEnable() override;

private:
    engine::Ref<engine::Label> adPersonalizationQuestion, yesContinue, noExitApp, noInternet, exitApp;
};

}  // namespace quenby
