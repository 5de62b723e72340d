/*
 * Keeps the current host and passes text messages to scene objects by name. A message needs a
 * receiver first, then has its length checked against the bounds set for that name; the bounds
 * outlive any single host.
 */
#include "engine/device/Host.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Host* current = nullptr;
std::map<std::string, Host::MessageBounds, std::less<>> limits;

bool IsTooLong(std::string_view object, std::string_view operation, std::string_view text) {
    const auto bounds = limits.find(object);
    if (bounds == limits.end()) return false;
    const auto bound = bounds->second.find(operation);
    // A text exactly at its bound passes: with a bound of 64, 64 bytes go through and 65 are
    // refused.
    if (bound == bounds->second.end() || text.size() <= bound->second) return false;
    Log::Warning(fmt::format("A message of {} bytes to {}.{}, which can need {} at most, is refused",
                             text.size(), object, operation, bound->second));
    return true;
}

}  // namespace

Host::Host() {
    current = this;
}

Host::~Host() {
    current = nullptr;
}

bool Host::Exists() {
    return current != nullptr;
}

Host& Host::Current() {
    if (!current) throw Fault("the game has no host");
    return *current;
}

bool Host::SendMessage(std::string_view object, std::string_view operation, std::string text) {
    const Ref<Object> receiver = Find(object);
    if (!receiver) return false;
    // A refused message still answers true, since the object exists; the refusal shows only in the
    // log.
    return IsTooLong(object, operation, text) || receiver->SendMessage(operation, std::move(text));
}

void Host::LimitMessages(std::string_view object, MessageBounds bounds) {
    limits.insert_or_assign(std::string(object), std::move(bounds));
}

}  // namespace engine
