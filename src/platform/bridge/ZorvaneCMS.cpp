#include "platform/bridge/ZorvaneCMS.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"
#include "engine/device/Host.h"

using namespace engine;

namespace quenby {
namespace {

constexpr std::string_view objectName = "ZorvaneCMS";

/// The longest text, in bytes, that each callback can need for what it does with it. Those that ignore
/// their text are left out.
const Host::MessageBounds callbackBounds{
    {"onCMSReady", 16},                 // "true" or "false"
    {"OnStartAdCallback", 64},          // a word, logged
    {"isActionLoadedResult", 64},       // a status and an action's name
    {"RewardFinished", 16},             // an amount
    {"BannerAlert", 16},                // a status
    {"VideoADAlert", 16},               // a status
    {"InterstitialStatus", 64},         // a status and an id
    {"ValueFromServer", 1024},          // an option, a field and a value
    {"ReturnedValueFromServer", 1024},  // a value, an option and a field
    {"CurrentTime", 32},                // a date and time
    {"NativeAdsResults", 128},          // a placement's id, kept for the run
    {"SaveToAllShared", 1024},          // logged
    {"SetGDPR", 16},                    // a consent: one word, kept in the preferences
    {"SetCCPA", 16},                    // the same
    {"OnImpressionSuccess", 8192},      // an impression record of a dozen short fields
};

}  // namespace

ENGINE_COMPONENT(ZorvaneCMS);

void ZorvaneCMS::Describe(Type<ZorvaneCMS>& type) {
    type.Field("transferObjectsBetweenScenes", &ZorvaneCMS::transferObjectsBetweenScenes)
        .Field("trailerNewChapterLink", &ZorvaneCMS::trailerNewChapterLink)
        .Field("newChapterDate", &ZorvaneCMS::newChapterDate)
        .Field("enableDebugLog", &ZorvaneCMS::enableDebugLog)
        .Field("topic", &ZorvaneCMS::topic)
        .Operation("onCMSReady", &ZorvaneCMS::onCMSReady)
        .Operation("OnStartAdCallback", &ZorvaneCMS::OnStartAdCallback)
        .Operation("TurnOffUserInteraction", &ZorvaneCMS::TurnOffUserInteraction)
        .Operation("TurnOnUserInteraction", &ZorvaneCMS::TurnOnUserInteraction)
        .Operation("isActionLoadedResult", &ZorvaneCMS::isActionLoadedResult)
        .Operation("RewardFinished", &ZorvaneCMS::RewardFinished)
        .Operation("BannerAlert", &ZorvaneCMS::BannerAlert)
        .Operation("VideoADAlert", &ZorvaneCMS::VideoADAlert)
        .Operation("InterstitialStatus", &ZorvaneCMS::InterstitialStatus)
        .Operation("ValueFromServer", &ZorvaneCMS::ValueFromServer)
        .Operation("ReturnedValueFromServer", &ZorvaneCMS::ReturnedValueFromServer)
        .Operation("CurrentTime", &ZorvaneCMS::CurrentTime)
        .Operation("NativeAdsResults", &ZorvaneCMS::NativeAdsResults)
        .Operation("SaveToAllShared", &ZorvaneCMS::SaveToAllShared)
        .Operation("SetGDPR", &ZorvaneCMS::SetGDPR)
        .Operation("SetCCPA", &ZorvaneCMS::SetCCPA)
        .Operation("OnImpressionSuccess", &ZorvaneCMS::OnImpressionSuccess);
}

Ref<ZorvaneCMS> ZorvaneCMS::Instance() {
    if (!instance) instance = FindComponent<ZorvaneCMS>();
    return instance;
}

void ZorvaneCMS::SetUp() {
    Owner().SetName(std::string(objectName));
    Host::LimitMessages(objectName, callbackBounds);
    if (trailerNewChapterLink.empty()) trailerNewChapterLink = Settings::GetString("trailerNewChapterLink");
    if (transferObjectsBetweenScenes) {
        Owner().KeepAcrossScreens();
        if (FindComponents<ZorvaneCMS>().size() > 1) Owner().DestroyNow();
    }
    Log::SetEnabled(enableDebugLog);
}

void ZorvaneCMS::Start() {
    GetNativeAdID();
    StartPushClient();
}

void ZorvaneCMS::Logger(std::string_view text) {
    Log::Info(text);
}

void ZorvaneCMS::DebugLog(std::string_view text) {
    Log::Info(text);
}

void ZorvaneCMS::StartAdFinishedEvent() {
    OnStartAdFinished.Invoke();
}

void ZorvaneCMS::StartAdReadyEvent() {
    OnStartAdReady.Invoke();
}

void ZorvaneCMS::Report(std::string status) {
    statusText = std::move(status);
    Logger(statusText);
}

bool CheckToEnableAds() {
    if (const Ref<ZorvaneCMS> bridge = ZorvaneCMS::Instance()) bridge->EnableAds("reward");
    return false;
}

}  // namespace quenby
