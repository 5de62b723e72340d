/*
 * Asks a server for the time again and again, and shows or hides the no-internet panel by the
 * outcome. Each main screen that loads gets its own copy of the panel, while one endless routine
 * serves them all. Each answer goes through `TimeAnswer` to `NoteChange`, and a good one through
 * `TrustedTime` into `serverTime`.
 */
#include "platform/network/InternetManager.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/net/ContentServer.h"
#include "engine/net/Http.h"
#include "platform/model/TrustedTime.h"

using namespace engine;

namespace quenby {
namespace {

constexpr int unknownYear = 1999;
constexpr double secondsBetweenChecks = 5;
constexpr HttpOptions checkOptions{.timeout = 5};

std::string TimeSource() {
    const std::string address = Settings::GetString("timeSource");
    return address.empty() ? ContentServer::Url() : address;
}

}  // namespace

ENGINE_COMPONENT(InternetManager);

void InternetManager::Describe(Type<InternetManager>& type) {
    type.Field("noInternetPanel", &InternetManager::noInternetPanel);
}

void InternetManager::SetUp() {
    // The first instance stays for the whole run; one that arrives with a later screen removes its
    // own object.
    if (instance) return Owner().DestroyNow();
    instance = this;
    // This year marks a time not yet read, which `ValidDate` tests for.
    serverTime = DateTime::FromLocal({.year = unknownYear});
    Owner().KeepAcrossScreens();
}

bool InternetManager::ValidDate() const {
    return serverTime.Local().year != unknownYear;
}

void InternetManager::EnableNoInternetPanel(bool enable) {
    if (!refNI || refNI->IsActiveSelf() == enable) return;
    if (enable) refNI->SetAsLastSibling();
    refNI->SetActive(enable);
}

void InternetManager::PlayOffline() {
    playsOffline = true;
    EnableNoInternetPanel(false);
}

void InternetManager::InitPanels(const ScreenInfo& screen) {
    const bool isAdditive = screen.name != Screens::Active().name;
    if (isAdditive) return;
    canvasInScene = Find("Canvas");
    if (canvasInScene && noInternetPanel) refNI = noInternetPanel->Clone(canvasInScene);
    // The name is tested first, so "Loading" does not use up the flag: the first other main screen
    // starts the routine, and later ones find it started.
    if (screen.name != "Loading" && !std::exchange(startedChecking, true))
        StartRoutine(CheckingForInternet());
}

Routine InternetManager::CheckingForInternet() {
    while (true) {
        const std::shared_ptr<HttpRequest> request = Http::Get(TimeSource(), checkOptions);
        while (!request->IsDone()) co_await NextFrame();
        const TimeAnswer answer = TimeAnswer::Read(*request);
        // Must come before `serverTime` is set: `NoteChange` asks `ValidDate` whether an earlier
        // answer gave a time, to tell a lost time from one never taken.
        NoteChange(answer);
        const std::optional<DateTime> time = answer.time;
        if (time) {
            serverTime = TrustedTime::Take(*time, DateTime::Now());
            // A good answer ends the player's choice to play offline, so the next loss shows the
            // panel again.
            playsOffline = false;
        }
        EnableNoInternetPanel(!time && !playsOffline);
        co_await RealSeconds(secondsBetweenChecks);
    }
}

void InternetManager::NoteChange(const TimeAnswer& answer) {
    // `lastAnswer` starts empty and so differs from any kind, which gets the first answer logged.
    if (std::exchange(lastAnswer, answer.kind) == answer.kind) return;
    if (answer.time) return Log::Info("The trusted time is taken: " + answer.time->ToIso());
    Log::Info((ValidDate() ? "The trusted time is lost: " : "The trusted time cannot be taken: ") +
              answer.failure);
}

}  // namespace quenby
