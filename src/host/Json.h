#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/device/HostActivity.h"

namespace host {

using Json = nlohmann::ordered_json;

/// The object in one of the host's files in the data folder; empty when it is missing. A damaged file is set
/// aside.
Json LoadState(std::string_view name);
void SaveState(std::string_view name, const Json& state);

/// Discarded when the text is no JSON. What is nested absurdly deep is left out.
Json ParseJson(std::string_view text);
/// On one line, with bytes that are no UTF-8 replaced.
std::string ToLine(const Json& value);
/// A member that is a text, a number or a flag, as text; otherwise empty.
std::string TextAt(const Json& object, const std::string& key);
/// All members of an object, each as `TextAt` gives it.
engine::HostMap ToMap(const Json& object);
Json ToJson(const engine::HostMap& map);

/// Thirty-two random hexadecimal digits, made on first use and kept across runs.
std::string InstallationId(const std::string& purpose);

}  // namespace host
