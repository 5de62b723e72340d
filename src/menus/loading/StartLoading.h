#pragma once

#include <memory>
#include <string>

#include "engine/core/Settings.h"
#include "engine/text/Label.h"
#include "engine/ui/Slider.h"

namespace quenby {

/// Leads the loading screen: it waits for the network and the remote configuration, offers an announced
/// update, fills the bars, and lets the main menu in.
class StartLoading final : public engine::Component {
public:
    static void Describe(engine::Type<StartLoading>& type);

    /// Goes on past the update check.
    void ContinueRoutines();
    void DisplayUpdatePanel();
    void UpdateApp() const;
    void EnableSceneActivation();
    void OpenStartAd() { EnableSceneActivation(); }

    void Start() override;

private:
    engine::Routine CheckingForInternet();
    engine::Routine CheckForUpdate();
    engine::Routine WaitForInApp();
    engine::Routine WaitForStartAd();
    engine::Routine LoadScene();

    engine::Ref<engine::Slider> loadingBarInApp, loadingBarStartAd, loadingBarScene;
    float inAppTime = 0, inAppTimeShort = 0, startAdTimeShort = 0;
    engine::Ref<engine::Object> updatePanel, versionCheckingAnim;
    engine::Ref<engine::Label> updateText, updateButton;
    std::string packageName = engine::Settings::GetString("packageName");

    std::shared_ptr<engine::ScreenLoad> asyncOperation;
    int oldTimeout = 0;
    bool hasContinued = false, callOnce = false;
};

}  // namespace quenby
