/*
 * Fills the panel's labels in the current language and carries out its buttons. Playing offline is
 * passed on to `InternetManager`, while leaving saves first where there is progress to keep and
 * then quits after a delay.
 */
#include "platform/network/InternetPanels.h"

#include "engine/core/Strings.h"
#include "engine/device/Application.h"
#include "engine/text/Label.h"
#include "localisation_sound/LanguageManager.h"
#include "menus/shell/Aplikacija.h"
#include "platform/network/InternetManager.h"

using namespace engine;

namespace quenby {

ENGINE_COMPONENT(InternetPanels);

void InternetPanels::Describe(Type<InternetPanels>& type) {
    type.Field("adPersonalizationQuestion", &InternetPanels::adPersonalizationQuestion)
        .Field("yesContinue", &InternetPanels::yesContinue)
        .Field("noExitApp", &InternetPanels::noExitApp)
        .Field("noInternet", &InternetPanels::noInternet)
        .Field("exitApp", &InternetPanels::exitApp)
        .Operation("PlayOffline", &InternetPanels::PlayOffline)
        .Operation("ExitApp", &InternetPanels::ExitApp)
        .Operation("Quit", &InternetPanels::Quit);
}

// The texts are read anew at each enabling, so a panel shown again picks up what `LanguageManager`
// holds by then.
void InternetPanels::OnEnable() {
    if (adPersonalizationQuestion) adPersonalizationQuestion->SetText(LanguageManager::adsQuestion);
    if (yesContinue) yesContinue->SetText(LanguageManager::yesContinue);
    if (noExitApp) noExitApp->SetText(LanguageManager::noExit);
    if (noInternet) noInternet->SetText(LanguageManager::noInternet);
    if (exitApp) exitApp->SetText(LanguageManager::exit);
}

void InternetPanels::PlayOffline() {
    InternetManager::instance->PlayOffline();
}

void InternetPanels::ExitApp() {
    const std::string& screen = Screens::Active().name;
    // Progress is saved on "Gameplay" and on screens such as "scene_3"; from any other screen the
    // game just quits.
    if (screen == "Gameplay" || Contains(screen, "scene_")) {
        if (const auto shell = Aplikacija::Instance()) shell->SaveProgress();
    }
    // `Invoke` finds the method by its text, so this must stay the name that `Describe` registers
    // for `Quit`.
    Invoke("Quit", 0.5);
}

void InternetPanels::Quit() {
    Application::Quit();
}

}  // namespace quenby
