#pragma once

#include "engine/device/Attribution.h"
#include "engine/device/HostActivity.h"

namespace host {

/// Attribution that goes no further than the event log.
class LocalAttribution final : public engine::Attribution {
public:
    bool IsInitialised() const override { return isInitialised; }
    void Initialise() override;
    void StopAllTracking() override { isTracking = false; }
    void SetCustomUserId(const std::string& id) override { userId = id; }
    /// The token itself is written nowhere.
    void SetPushToken(const std::string& token) override { hasPushToken = !token.empty(); }
    void LimitDataSharing(bool limited) override;
    void ReportAdRevenue(const engine::AdRevenue& revenue) override;

    void Track(const std::string& event, const engine::HostMap& values) const;

private:
    bool isInitialised = false, isTracking = false, hasPushToken = false;
    std::string userId;
};

}  // namespace host
