#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/device/HostActivity.h"

namespace engine {

/// Counts what players do.
class Analytics {
public:
    virtual ~Analytics() = default;

    /// Answers with the id of this installation, or with nothing when it has none.
    virtual void GetInstanceId(std::function<void(const std::optional<std::string>&)> done) = 0;
    virtual void LogEvent(const std::string& name, const HostMap& parameters) = 0;
};

}  // namespace engine
