/*
 * Turns attribution calls into event log entries. They pass through Track, which drops them until
 * Initialise has run and again after StopAllTracking.
 */
#include "host/LocalAttribution.h"

#include <fmt/format.h>

#include "host/EventLog.h"

namespace host {

void LocalAttribution::Initialise() {
    // Must come before Track, or the start event would be dropped. Calling this again resumes
    // tracking after a stop.
    isInitialised = isTracking = true;
    // The user id and push token should be set beforehand, as this event records their state at
    // this moment.
    Track("start", {{"userId", userId}, {"hasPushToken", fmt::to_string(hasPushToken)}});
}

void LocalAttribution::LimitDataSharing(bool limited) {
    // Recorded as an event; the tracking flag stays as it is.
    Track("dataSharing", {{"limited", fmt::to_string(limited)}});
}

void LocalAttribution::ReportAdRevenue(const engine::AdRevenue& revenue) {
    Track("adRevenue", {{"platformName", revenue.platformName},
                        {"currency", revenue.currency},
                        {"revenue", fmt::to_string(revenue.revenue)},
                        {"adUnitId", revenue.adUnitId},
                        {"adUnitName", revenue.adUnitName},
                        {"impressionId", revenue.impressionId},
                        {"networkName", revenue.networkName},
                        {"placementName", revenue.placementName},
                        {"adType", revenue.adType}});
}

void LocalAttribution::Track(const std::string& event, const engine::HostMap& values) const {
    if (isTracking) EventLog::Append("attribution", event, values);
}

}  // namespace host
