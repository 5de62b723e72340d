#include "engine/core/Log.h"

#include <atomic>
#include <list>
#include <mutex>
#include <utility>

namespace engine::Log {
namespace {

struct Listeners {
    std::mutex mutex;
    std::list<std::function<void(Kind, std::string_view)>> all;
};

std::atomic<bool> isOn = true, isKeptOn = false;

/// Never destroyed, so that a subscription in a static may end after it would have been.
Listeners& TheListeners() {
    static auto* listeners = new Listeners;
    return *listeners;
}

}  // namespace

void Write(Kind kind, std::string_view text) {
    // Keep the start value non-zero: when all thread-local data starts as zero, mold 1.10 now and then lays
    // out a program that cannot be loaded.
    thread_local bool isFree = true;
    if (!isOn || !std::exchange(isFree, false)) return;
    const std::unique_ptr<bool, void (*)(bool*)> done(&isFree, [](bool* flag) { *flag = true; });
    const std::lock_guard lock(TheListeners().mutex);
    for (const auto& listener : TheListeners().all) listener(kind, text);
}

void SetEnabled(bool enabled) {
    isOn = enabled || isKeptOn;
}

void KeepOn() {
    isOn = isKeptOn = true;
}

bool IsEnabled() {
    return isOn;
}

namespace {

std::string& Place() {
    thread_local std::string place;
    return place;
}

}  // namespace

At::At(std::string place) : previous(std::exchange(Place(), std::move(place))) {}

At::~At() {
    Place() = std::move(previous);
}

const std::string& CurrentPlace() {
    return Place();
}

Subscription Listen(std::function<void(Kind, std::string_view)> listener) {
    Listeners& listeners = TheListeners();
    const std::lock_guard lock(listeners.mutex);
    const auto entry = listeners.all.insert(listeners.all.end(), std::move(listener));
    return Subscription(&*entry, [&listeners, entry](void*) {
        const std::lock_guard lock(listeners.mutex);
        listeners.all.erase(entry);
    });
}

}  // namespace engine::Log
