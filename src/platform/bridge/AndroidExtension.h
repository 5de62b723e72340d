#pragma once

#include <string_view>

#include "engine/device/HostActivity.h"

/// Calls on the host activity that answer only whether they went through. An argument is a text, a flag, an
/// integer or a map.
namespace quenby::AndroidExtension {

bool CallMethod(std::string_view methodName);
bool CallMethod(std::string_view methodName, engine::HostValue value);
bool CallMethod(std::string_view methodName, engine::HostValue value, engine::HostValue value2);
bool CallMethodWith(std::string_view methodName, const engine::HostArguments& arguments);

/// The same, but a failure is logged with its reason.
bool CallMethodOrLog(std::string_view methodName, const engine::HostArguments& arguments);

}  // namespace quenby::AndroidExtension
