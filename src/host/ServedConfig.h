#pragma once

#include <optional>

#include "engine/device/RemoteConfig.h"

namespace host {

class Loop;

/// Remote configuration from the content server's Config.json, one flat object.
class ServedConfig final : public engine::RemoteConfig {
public:
    explicit ServedConfig(Loop& loop);

    void SetDefaults(const engine::HostMap& values) override { defaults = values; }
    void Fetch(std::function<void()> done) override;
    void Activate() override;
    std::string GetValue(const std::string& key) const override;

private:
    Loop& loop;
    engine::HostMap defaults, active;
    std::optional<engine::HostMap> fetched;
};

}  // namespace host
