/*
 * Passes consent, analytics events and ad revenue on to the host, the analytics client and the
 * attribution client. Both consents are kept as words in the preferences and read back from there.
 * Here attribution starts by way of SetGDPR: a value other than "False" asks for the analytics
 * instance id, and StartAttribution initialises the client when the answer comes. SetCCPA acts at
 * once on a client that is running; otherwise its stored word is applied at that start.
 */
#include "engine/core/Preferences.h"
#include "engine/core/Unicode.h"
#include "engine/device/Analytics.h"
#include "engine/device/Attribution.h"
#include "engine/device/Host.h"
#include "platform/bridge/AndroidExtension.h"
#include "platform/bridge/ZorvaneCMS.h"
#include "platform/model/ImpressionData.h"

using namespace engine;

namespace quenby {
namespace {

/// "CCPA" is "True" while the player allows sharing.
void ApplySharingLimit(Attribution& attribution) {
    // Only the exact word "False" limits sharing; a preference that was never set reads as "True"
    // and leaves it on.
    attribution.LimitDataSharing(Preferences::GetString("CCPA", "True") == "False");
}

void StartAttribution(const std::optional<std::string>& instanceId) {
    // The consent may have been withdrawn while the id was on its way.
    if (Preferences::GetString("GDPR") == "False") return;
    Attribution& attribution = Host::Current().GetAttribution();
    ZorvaneCMS::DebugLog(instanceId ? "AnalyticsInstanceID: " + *instanceId : "No instance id was obtained");
    // The user id is set before Initialise, so that the client already has it when it starts.
    // Without an id attribution starts all the same.
    if (instanceId) attribution.SetCustomUserId(*instanceId);
    attribution.Initialise();
    // Applies a choice that SetCCPA may have stored while the client was not yet initialised, when
    // it could do no more than store it.
    ApplySharingLimit(attribution);
}

}  // namespace

void ZorvaneCMS::AnalyticsEvent(const std::string& logEvent) {
    DebugLog("Analytics event: " + logEvent);
    AndroidExtension::CallMethod("flurryAnalytics", logEvent);
}

void ZorvaneCMS::AttributionEvent(const std::string& type,
                                  const std::map<std::string, std::string>& eventValues) {
    AndroidExtension::CallMethodOrLog("appsFlyerEvent", {type, ConvertDictionaryToHostMap(eventValues)});
}

HostMap ZorvaneCMS::ConvertDictionaryToHostMap(const std::map<std::string, std::string>& dictionary) {
    return {dictionary.begin(), dictionary.end()};
}

// Writes no preference itself: "GDPR" changes in SetGDPR, which is also an operation that the host
// can call by message.
void ZorvaneCMS::ToggledGDPR(bool value) {
    AndroidExtension::CallMethodOrLog("SetGDPRConsent", {value});
}

void ZorvaneCMS::ToggledCCPA(bool value) {
    // The host takes the opposite sense: `value` true means sharing is allowed and goes out as
    // false. The preference changes only if the call succeeded, so a failed call leaves the old
    // choice standing.
    if (AndroidExtension::CallMethodOrLog("SetCCPAConsent", {!value})) SetCCPA(value ? "True" : "False");
}

void ZorvaneCMS::SetGDPR(const std::string& value) {
    Preferences::SetString("GDPR", value);
    DebugLog("GDPR: Postavljam playerpref na " + value);
    Host& host = Host::Current();
    // StartAttribution runs when the id arrives and reads the preference again, so "GDPR" has to
    // be stored before this request.
    if (value != "False") return host.GetAnalytics().GetInstanceId(StartAttribution);
    if (host.GetAttribution().IsInitialised()) host.GetAttribution().StopAllTracking();
}

void ZorvaneCMS::SetCCPA(const std::string& value) {
    Preferences::SetString("CCPA", value);
    DebugLog("CCPA: Postavljam playerpref na " + value);
    Attribution& attribution = Host::Current().GetAttribution();
    if (attribution.IsInitialised()) ApplySharingLimit(attribution);
}

void ZorvaneCMS::OnImpressionSuccess(const std::string& impressionDataJSON) {
    DebugLog("OnImpressionSuccess JSON: " + impressionDataJSON);
    const ImpressionData impression = ImpressionData::Read(impressionDataJSON);
    DebugLog("OnImpressionSuccess OBJ: " + impression.ToString());
    // An impression without a revenue is still reported, with the amount 0.
    const double revenue = impression.revenue.value_or(0);
    Host& host = Host::Current();
    host.GetAttribution().ReportAdRevenue({.platformName = "HouseAds",
                                           .currency = "USD",
                                           .revenue = revenue,
                                           .adUnitId = impression.instanceId,
                                           .adUnitName = impression.instanceName,
                                           .impressionId = impression.auctionId,
                                           .networkName = impression.adNetwork,
                                           .placementName = impression.placement,
                                           .adType = impression.adUnit});
    DebugLog("OnImpressionSuccess adNetwork: " + impression.adNetwork);
    // Attribution has had its report by now; this return holds back only the analytics event, for
    // impressions with no network name or from AdMob in any letter case.
    if (impression.adNetwork.empty() || Unicode::ToLower(impression.adNetwork) == "admob") return;
    host.GetAnalytics().LogEvent("ad_impression", {{"ad_platform", "houseAds"},
                                                   {"ad_source", impression.adNetwork},
                                                   {"ad_unit_name", impression.adUnit},
                                                   {"ad_format", impression.instanceName},
                                                   {"currency", "USD"},
                                                   {"value", fmt::format("{}", revenue)}});
    DebugLog("OnImpressionSuccess: the ad_impression event was sent");
}

}  // namespace quenby
