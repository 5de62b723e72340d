#include "platform/bridge/ZorvaneCMS.h"

#include "engine/core/Log.h"
#include "engine/core/Settings.h"

using namespace engine;

namespace quenby {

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
    Owner().SetName("ZorvaneCMS");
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
