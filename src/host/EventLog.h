#pragma once

#include <string_view>

#include "engine/device/HostActivity.h"

/// Where analytics and attribution end: a JSON-lines file in the data folder. Nothing is sent anywhere.
namespace host::EventLog {

inline constexpr std::string_view fileName = "Host/Events.jsonl";
/// Beyond this the older half of the file is dropped.
inline constexpr std::size_t mostBytes = 256 << 10;

/// Does nothing while the player's consent is withdrawn.
void Append(std::string_view source, std::string_view event, const engine::HostMap& values = {});

}  // namespace host::EventLog
