#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace quenby {

/// What the ad network says of one ad that was shown.
struct ImpressionData {
    /// A text that is no record is logged, and leaves the fields empty.
    static ImpressionData Read(std::string_view json);
    std::string ToString() const;

    std::string auctionId, adUnit, country, ab, segmentName, placement, adNetwork, instanceName, instanceId;
    std::string precision, encryptedCPM;
    std::optional<double> revenue, lifetimeRevenue;
    std::optional<int> conversionValue;
};

}  // namespace quenby
