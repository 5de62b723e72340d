/*
 * Turns the game's requests into named method calls on the Android host. A request typically
 * leaves a status text and then goes through CallHost, which logs a failure but returns nothing,
 * so callers can't tell whether it arrived. Answers reach the component separately, as messages.
 * StartCMSAction lets only the reward action through, and StartAd never leaves the game.
 */
#include "engine/core/Unicode.h"
#include "platform/bridge/AndroidExtension.h"
#include "platform/bridge/ZorvaneCMS.h"

using namespace engine;

namespace quenby {

void ZorvaneCMS::CallHost(std::string_view method, const HostArguments& arguments) {
    if (!AndroidExtension::CallMethodWith(method, arguments)) Logger("Error Contacting Android!");
}

void ZorvaneCMS::GetNativeAdID() {
    CallHost("getNativeId");
}

void ZorvaneCMS::StartCMSAction(const std::string& actionName) {
    // Stored before the filter, so an action that is dropped on the next line is remembered too.
    lastAdAction = actionName;
    // "Reward" and "REWARD" both pass, and the host receives the name as the caller spelled it.
    if (Unicode::ToLower(actionName) != "reward") return;
    Report("Kliknut je StartCMSAction za " + actionName);
    CallHost("startAction", {actionName});
}

void ZorvaneCMS::ShowAd(const std::string& actionName) {
    // Without a bridge on any screen the request is dropped silently.
    if (const Ref<ZorvaneCMS> bridge = Instance()) bridge->StartCMSAction(actionName);
}

void ZorvaneCMS::StartAd(const std::string& /*actionName*/) {
    // No ad is requested: the callback is run directly, so listeners of OnStartAdFinished are
    // called before this method returns.
    OnStartAdCallback("Start");
}

void ZorvaneCMS::EnableAds(const std::string& mode) {
    Report("Poslata pruka za ukljucivanje reklama " + mode);
    CallHost("enableAds", {mode});
}

void ZorvaneCMS::IsActionLoaded(const std::string& actionName) {
    Report("Kliknut je isActionLoaded za ID " + actionName);
    CallHost("isActionLoaded", {actionName});
}

void ZorvaneCMS::ShowBanner(const std::string& actionName) {
    Report("Kliknut je ShowBanner");
    CallHost("showBanner", {actionName});
}

// The id is not sent; the host gets "showBanner" with no arguments. The status is stored without
// being logged, unlike in the overload that takes a name.
void ZorvaneCMS::ShowBanner(int /*id*/) {
    statusText = "Kliknut je ShowBanner";
    CallHost("showBanner");
}

void ZorvaneCMS::HideBanner() {
    Report("Kliknut je HideBanner");
    CallHost("hideBanner");
}

void ZorvaneCMS::GetCurrentTimeFromServer() {
    Report("Kliknuto je GetCurrentTimeFromServer");
    CallHost("getCurrentTimeFromServer");
}

// Kept as text for the next GetValueFromServer() without arguments; nothing is sent yet.
void ZorvaneCMS::SetOptionID(int id) {
    optionID = std::to_string(id);
}

void ZorvaneCMS::SetFieldID(int id) {
    fieldID = std::to_string(id);
}

void ZorvaneCMS::GetValueFromServer(const std::string& optionName, const std::string& valueName) {
    Report("Kliknut je GetValueFromServer sa optionName-om: : " + optionName + " valueName-om: " + valueName);
    CallHost("getValue", {optionName, valueName});
}

void ZorvaneCMS::GetValueFromServer() {
    statusText = ValueRequestStatus();
    // Sends whatever SetOptionID and SetFieldID stored last, so both belong before this call. An
    // id that was never set goes out as an empty string.
    CallHost("getValueFromServer", {optionID, fieldID});
}

void ZorvaneCMS::GetValueFromServerWithValues(int option_ID, int field_ID) {
    statusText = ValueRequestStatus();
    CallHost("getValueFromServer", {std::to_string(option_ID), std::to_string(field_ID)});
}

std::string ZorvaneCMS::ValueRequestStatus() const {
    return "Kliknut je GetValueFromServer sa optionID-jem: " + optionID + " , i fieldID-jem: " + fieldID;
}

void ZorvaneCMS::IsVideoReady(int id) {
    statusText = "Kliknut je isVideoReady za ID " + std::to_string(id);
    CallHost("isVideoReady", {std::to_string(id)});
}

void ZorvaneCMS::IsInterstitialReady(int id) {
    statusText = "Kliknut je IsInterstitialReady za ID " + std::to_string(id);
    CallHost("IsInterstitialReady", {std::to_string(id)});
}

void ZorvaneCMS::ShowZorvaneCMSInterstial(int id) {
    statusText = "Kliknut je ShowInterstial/VideoAd sa ID-jem: " + std::to_string(id);
    CallHost("ShowZorvaneCMSInterstitial", {std::to_string(id)});
}

void ZorvaneCMS::LoadFbVideo(const std::string& scene) {
    DebugLog("Saljemo Zahtev da se ucita FB VIDEO iz scene: " + scene);
    AndroidExtension::CallMethod("LoadFbVideo");
}

}  // namespace quenby
