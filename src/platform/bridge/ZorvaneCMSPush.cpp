/*
 * Starts the push and remote configuration clients, keeps the topic subscription in step with the
 * player's language, and announces updates. StartPushClient checks the dependencies first; only if
 * nothing is lacking does InitializePushClient register the handlers and begin the fetch. pushApp
 * stays null until then, and the methods that need it test for that. A registration token leads to
 * the move to the language's topic, and an "update" value in a message leads to the popup or to a
 * saved flag.
 */
#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "engine/device/Attribution.h"
#include "engine/device/Host.h"
#include "engine/device/PushClient.h"
#include "engine/device/RemoteConfig.h"
#include "menus/panels/PopUpManager.h"
#include "platform/bridge/ZorvaneCMS.h"
#include "platform/model/Version.h"
#include "story/model/GeneralGlobalVariables.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryState.h"

using namespace engine;

namespace quenby {
namespace {

/// A handler for a client, which does nothing once the bridge is gone.
template <class... Taken>
auto Handler(Ref<ZorvaneCMS> bridge, void (ZorvaneCMS::*operation)(Taken...)) {
    // The argument types are deduced from the method, so this one template serves handlers that
    // take a text, a push message or nothing.
    return [bridge, operation](Taken... taken) {
        if (bridge) std::invoke(operation, *bridge, taken...);
    };
}

/// Asking to show the popup while it is open would close it. One that shows another message is left to be
/// read, and the update is shown when the main menu next opens.
void AnnounceUpdate() {
    const Ref<PopUpManager> popUp = PopUpManager::OfScreen();
    if (popUp && popUp->IsShowingUpdate()) return;
    if (Screens::Active().name == "MainMenu" && popUp && !popUp->IsOpen()) return popUp->ShowUpdate();
    // The popup can't be shown now, so the wish is saved and outlives this run.
    SaveManager::SetInt("ShowPopUpUpdate", 1);
    SaveManager::Save();
}

Routine AnnounceChapters(int count) {
    while (!GlobalVariables::storyBook) co_await Seconds(0.1);
    // The story book may not be loaded when a message arrives, hence the wait above. The
    // comparison is strict: with 12 chapters present, a count of 12 announces nothing and 13 does.
    if (count > GlobalVariables::storyBook->numberOfStoryChapter) AnnounceUpdate();
}

}  // namespace

void ZorvaneCMS::StartPushClient() {
    // Reported as a lacking dependency, so that the ordinary failure path also marks the fetch as
    // complete.
    if (!Host::Exists()) return OnDependenciesChecked("a host");
    Host::Current().GetPush().CheckDependencies(Handler(this, &ZorvaneCMS::OnDependenciesChecked));
}

void ZorvaneCMS::OnDependenciesChecked(const std::string& lacking) {
    if (!lacking.empty()) {
        Log::Error("The cloud clients stay off, for lack of " + lacking);
        // No fetch will be made, so the flag is set here; otherwise code waiting for it would wait
        // for good.
        fetchComplete = true;
        return;
    }
    InitializePushClient();
    pushEnabled = true;
}

void ZorvaneCMS::InitializePushClient() {
    Host& host = Host::Current();
    // Set before the handlers are registered, since a token leads to MoveToTopic, which does
    // nothing while pushApp is null.
    pushApp = &host.GetPush();
    host.ListenForLinks(Handler(this, &ZorvaneCMS::OnDynamicLink));
    pushApp->Listen(Handler(this, &ZorvaneCMS::OnTokenReceived),
                    Handler(this, &ZorvaneCMS::OnMessageReceived));
    // The defaults go in before the fetch, so that a version can be read even if the fetch brings
    // none.
    host.GetRemoteConfig().SetDefaults({{"app_version_android", "25.0"}, {"app_version_ios", "1.0"}});
    FetchDataAsync();
}

void ZorvaneCMS::FetchDataAsync() {
    DebugLog("Fetching data...");
    Host::Current().GetRemoteConfig().Fetch(Handler(this, &ZorvaneCMS::FetchComplete));
}

void ZorvaneCMS::FetchComplete() {
    // Set whatever the outcome, as the handler is given none.
    fetchComplete = true;
    Host::Current().GetRemoteConfig().Activate();
}

// Without a push client the announced version is an empty text, and the configuration is not
// asked.
bool ZorvaneCMS::CheckForUpdate() const {
    const std::string own = Settings::GetString("appVersion");
    DebugLog("Trenutna verzija app: " + own);
    const std::string announced =
        pushApp ? Host::Current().GetRemoteConfig().GetValue("app_version_android") : "";
    DebugLog("Android verzija s configa je: " + announced);
    return IsNewerVersion(announced, own);
}

void ZorvaneCMS::OnTokenReceived(const std::string& token) {
    DebugLog("Received a registration token");
    Host::Current().GetAttribution().SetPushToken(token);
    ChangePushSubscribe();
}

void ZorvaneCMS::ChangePushSubscribe() {
    // Run as a routine because the language may still be empty, and the token handler must not
    // block until it is known.
    StartRoutine(FollowLanguageTopic());
}

Routine ZorvaneCMS::FollowLanguageTopic() {
    // The token comes on the loading screen, before the language has been restored.
    while (GeneralGlobalVariables::strMyLanguage.empty()) co_await NextFrame();
    MoveToTopic(GeneralGlobalVariables::strMyLanguage);
}

void ZorvaneCMS::TestChangePushSubscribe() {
    MoveToTopic("_Test");
}

void ZorvaneCMS::MoveToTopic(const std::string& suffix) {
    if (!pushApp) return;
    // The old topic is read from the stored value, so this has to come before SetPushTopic
    // overwrites it. With the default topic, the suffix "_Test" leads to "Quenby_gp_Test".
    pushApp->Unsubscribe(GeneralGlobalVariables::GetPushTopic());
    pushApp->Subscribe(topic + suffix);
    GeneralGlobalVariables::SetPushTopic(topic + suffix);
}

void ZorvaneCMS::OnMessageReceived(const PushMessage& message) {
    DebugLog("Received a new message");
    if (message.notification) {
        DebugLog("N title: " + message.notification->title);
        DebugLog("N body: " + message.notification->body);
    } else {
        DebugLog("Notifikacija je null");
    }
    if (!message.from.empty()) DebugLog("from: " + message.from);
    // A message with a notification alone ends here; only data pairs can have an effect on the
    // game.
    if (message.data.empty()) return;
    DebugLog("data:");
    for (const auto& [key, value] : message.data) {
        DebugLog("  " + key + ": " + value);
        ApplyMessageValue(key, value);
    }
}

void ZorvaneCMS::TestMessageRecive(const std::string& key, const std::string& value) {
    ApplyMessageValue(key, value);
    DebugLog("Recive topic: " + GeneralGlobalVariables::GetPushTopic());
}

void ZorvaneCMS::ApplyMessageValue(const std::string& key, const std::string& value) {
    // "update" is the one key acted on. Its value must be a whole number, the count of chapters
    // now available; other text is logged and dropped.
    if (key != "update") return;
    const std::optional<int> count = TryParseInt(value);
    if (!count) return DebugLog(" !!! Poslata poruka update nema vrednsot int, vec : " + value);
    StartRoutine(AnnounceChapters(*count));
}

void ZorvaneCMS::OnDynamicLink(const std::string& link) {
    AnalyticsEvent("DeepLink|" + link);
}

}  // namespace quenby
