/*
 * Runs the loading screen as a chain of routines, each starting the next: the wait for a
 * connection, the update check, two timed bars and the load of the main menu. An announced update
 * halts the chain until ContinueRoutines is called. The loaded menu is held back until
 * EnableSceneActivation, which also restores the window's keep-awake state that Start recorded.
 */
#include "menus/loading/StartLoading.h"

#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/render/Window.h"
#include "localisation_sound/LanguageManager.h"
#include "platform/bridge/ZorvaneCMS.h"
#include "platform/network/InternetManager.h"
#include "story/model/StoryState.h"

namespace quenby {

ENGINE_COMPONENT(StartLoading);

namespace {

constexpr int neverSleep = -1, systemTimeout = -2;
constexpr int mainMenuIndex = 1;
/// The progress at which a load that is held back rests.
constexpr float loaded = 0.9f;
#ifdef __ANDROID__
constexpr std::string_view storeSetting = "storeAppUrl";
#else
constexpr std::string_view storeSetting = "storeWebUrl";
#endif

bool HasInternet() {
    return InternetManager::instance->HasInternet();
}

// Adds to the bar's present value, which is why Start sets the bars to 0. For 2 seconds each step
// adds 0.005, about 200 times; for 0 seconds the loop never runs, so nothing is divided by zero.
engine::Routine Fill(engine::Ref<engine::Slider> bar, float seconds) {
    constexpr float tick = 0.01f;
    for (float elapsed = 0; elapsed < seconds; elapsed += tick) {
        co_await engine::Seconds(tick);
        bar->SetValue(bar->Value() + tick / seconds);
    }
}

}  // namespace

void StartLoading::Describe(engine::Type<StartLoading>& type) {
    type.Field("loadingBarInApp", &StartLoading::loadingBarInApp)
        .Field("loadingBarStartAd", &StartLoading::loadingBarStartAd)
        .Field("loadingBarScene", &StartLoading::loadingBarScene)
        .Field("inAppTime", &StartLoading::inAppTime)
        .Field("inAppTimeShort", &StartLoading::inAppTimeShort)
        .Field("startAdTimeShort", &StartLoading::startAdTimeShort)
        .Field("updatePanel", &StartLoading::updatePanel)
        .Field("updateText", &StartLoading::updateText)
        .Field("updateButton", &StartLoading::updateButton)
        .Field("versionCheckingAnim", &StartLoading::versionCheckingAnim)
        .Field("packageName", &StartLoading::packageName)
        .Operation("ContinueRoutines", &StartLoading::ContinueRoutines)
        .Operation("UpdateApp", &StartLoading::UpdateApp);
}

void StartLoading::Start() {
    // Has to be read before the next line changes it, or the player's former state would be lost.
    oldTimeout = engine::Window::Current().KeepsAwake() ? neverSleep : systemTimeout;
    engine::Window::Current().SetKeepAwake(true);
    for (const auto& bar : {loadingBarInApp, loadingBarStartAd, loadingBarScene}) bar->SetValue(0);
    ZorvaneCMS::OnStartAdFinished.AddListener(this, [this] { EnableSceneActivation(); });
    GlobalVariables::isFirstSceneLoaded = true;
    StartRoutine(HasInternet() ? CheckForUpdate() : CheckingForInternet());
}

engine::Routine StartLoading::CheckingForInternet() {
    InternetManager::instance->EnableNoInternetPanel(true);
    while (!HasInternet()) co_await engine::Seconds(1);
    InternetManager::instance->EnableNoInternetPanel(false);
    StartRoutine(CheckForUpdate());
}

engine::Routine StartLoading::CheckForUpdate() {
    versionCheckingAnim->SetActive(true);
    while (!ZorvaneCMS::Instance()->fetchComplete) co_await engine::NextFrame();
    versionCheckingAnim->SetActive(false);
    if (ZorvaneCMS::Instance()->CheckForUpdate())
        DisplayUpdatePanel();
    else
        ContinueRoutines();
}

void StartLoading::DisplayUpdatePanel() {
    if (updateText) updateText->SetText(LanguageManager::updateText);
    if (updateButton) updateButton->SetText(LanguageManager::updateButton);
    if (updatePanel)
        updatePanel->SetActive(true);
    else
        engine::Log::Info("Nema update panela");
}

void StartLoading::UpdateApp() const {
    engine::Application::OpenUrl(engine::Settings::GetString(storeSetting) + "?id=" + packageName);
}

void StartLoading::ContinueRoutines() {
    // The exchange returns the old value, so only the first call starts the bars and a second
    // press can't begin another load.
    if (!std::exchange(hasContinued, true)) StartRoutine(WaitForInApp());
}

engine::Routine StartLoading::WaitForInApp() {
    // The connection is asked about again here, since it may have changed after the first check.
    co_await Fill(loadingBarInApp, HasInternet() ? inAppTime : inAppTimeShort);
    CheckToEnableAds();
    StartRoutine(WaitForStartAd());
}

engine::Routine StartLoading::WaitForStartAd() {
    co_await Fill(loadingBarStartAd, startAdTimeShort);
    StartRoutine(LoadScene());
}

engine::Routine StartLoading::LoadScene() {
    asyncOperation = engine::Screens::Load(mainMenuIndex);
    // Set before the first wait, or the menu could take over as soon as it is loaded.
    asyncOperation->allowActivation = false;
    while (!asyncOperation->isDone) {
        loadingBarScene->SetValue(asyncOperation->progress);
        // A held load rests at 0.9 without being done, so this is the sign that it is ready. The
        // flag keeps the following frames from repeating the call while the loop waits for the
        // activation.
        if (asyncOperation->progress >= loaded && !std::exchange(callOnce, true)) OpenStartAd();
        co_await engine::NextFrame();
    }
}

void StartLoading::EnableSceneActivation() {
    engine::Window::Current().SetKeepAwake(oldTimeout == neverSleep);
    // If this is called before LoadScene there is no load to release, and only the keep-awake
    // state is restored. LoadScene later releases its own load through OpenStartAd.
    if (asyncOperation) asyncOperation->allowActivation = true;
}

}  // namespace quenby
