#pragma once

#include <string>

namespace engine {

struct AdRevenue {
    std::string platformName, currency;
    double revenue = 0;
    std::string adUnitId, adUnitName, impressionId, networkName, placementName, adType;
};

/// Ties what an installation earns to where it came from. It tracks nothing until it is initialised.
class Attribution {
public:
    virtual ~Attribution() = default;

    virtual bool IsInitialised() const = 0;
    virtual void Initialise() = 0;
    virtual void StopAllTracking() = 0;
    virtual void SetCustomUserId(const std::string& id) = 0;
    virtual void SetPushToken(const std::string& token) = 0;
    virtual void LimitDataSharing(bool limited) = 0;
    virtual void ReportAdRevenue(const AdRevenue& revenue) = 0;
};

}  // namespace engine
