#pragma once

#include "engine/device/Analytics.h"

namespace host {

class Loop;

/// Analytics that go no further than the event log.
class LocalAnalytics final : public engine::Analytics {
public:
    explicit LocalAnalytics(Loop& loop) : loop(loop) {}

    void GetInstanceId(std::function<void(const std::optional<std::string>&)> done) override;
    void LogEvent(const std::string& name, const engine::HostMap& parameters) override;

private:
    Loop& loop;
};

}  // namespace host
