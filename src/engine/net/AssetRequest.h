#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/scene/Time.h"

namespace engine {

/// An entry of a package on its way to a routine, which gets it on the next frame.
class AssetRequest {
public:
    explicit AssetRequest(std::optional<std::string> bytes) : bytes(std::move(bytes)) {}

    bool IsDone() const { return Time::Frame() > startFrame; }
    /// Nothing when the package lacks the entry.
    const std::optional<std::string>& Bytes() const { return bytes; }

private:
    std::optional<std::string> bytes;
    std::uint64_t startFrame = Time::Frame();
};

}  // namespace engine
