/*
 * Passes calls to the host activity and reports failure as a result instead of an exception. The
 * CallMethod overloads pack their arguments for CallMethodWith, which, like CallMethodOrLog,
 * relies on FailureOf to make the call.
 */
#include "platform/bridge/AndroidExtension.h"

#include <optional>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/device/Host.h"

namespace quenby::AndroidExtension {
namespace {

// An empty result means success; a failure counts as one even if its text is empty.
std::optional<std::string> FailureOf(std::string_view methodName, const engine::HostArguments& arguments) {
    try {
        engine::Host::Current().GetActivity().Call(methodName, arguments);
        return std::nullopt;
    } catch (const std::exception& failure) {
        // The text is copied into a string here, because the pointer from what() need not outlive
        // the exception.
        return failure.what();
    }
}

}  // namespace

bool CallMethod(std::string_view methodName) {
    return CallMethodWith(methodName, {});
}

bool CallMethod(std::string_view methodName, engine::HostValue value) {
    return CallMethodWith(methodName, {std::move(value)});
}

bool CallMethod(std::string_view methodName, engine::HostValue value, engine::HostValue value2) {
    return CallMethodWith(methodName, {std::move(value), std::move(value2)});
}

bool CallMethodWith(std::string_view methodName, const engine::HostArguments& arguments) {
    // The reason is dropped; CallMethodOrLog is the variant that keeps it.
    return !FailureOf(methodName, arguments);
}

bool CallMethodOrLog(std::string_view methodName, const engine::HostArguments& arguments) {
    const std::optional<std::string> failure = FailureOf(methodName, arguments);
    if (failure) engine::Log::Error(fmt::format("The host call {} failed: {}", methodName, *failure));
    return !failure;
}

}  // namespace quenby::AndroidExtension
