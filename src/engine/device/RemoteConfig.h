#pragma once

#include <functional>
#include <string>

#include "engine/device/HostActivity.h"

namespace engine {

/// Values that the maker can change after the app has shipped.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(const HostMap& values) = 0;
    /// Always asks the server. `done` runs soon, whatever the outcome.
    virtual void Fetch(std::function<void()> done) = 0;
    /// Makes the fetched values the ones that answer, in this run and in later ones.
    virtual void Activate() = 0;
    /// The activated value, or else the default, or else the empty text.
    virtual std::string GetValue(const std::string& key) const = 0;
};

}  // namespace engine
