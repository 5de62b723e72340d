#include "engine/core/Log.h"

#include <atomic>
#include <list>
#include <mutex>
#include <optional>
#include <utility>

#include <fmt/format.h>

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

/// The short forms; any other control character is written as its number.
constexpr std::pair<char, std::string_view> named[]{{'\n', "\\n"}, {'\r', "\\r"}, {'\t', "\\t"}};

struct Wide {
    char32_t code;
    std::size_t length;
};

/// A control character of U+0080 to U+009F, or the line or paragraph separator, at the start of the text.
std::optional<Wide> WideControlAt(std::string_view text) {
    const char32_t second = text.size() > 1 ? static_cast<unsigned char>(text[1]) : 0;
    // From U+0080 to U+00BF, the second byte of the two is the character itself.
    if (text.front() == '\xc2' && second >= 0x80 && second < 0xa0) return Wide{second, 2};
    if (text.starts_with("\u2028")) return Wide{U'\u2028', 3};
    if (text.starts_with("\u2029")) return Wide{U'\u2029', 3};
    return std::nullopt;
}

}  // namespace

std::string Escaped(std::string_view text) {
    std::string escaped;
    escaped.reserve(text.size());
    while (!text.empty()) {
        const auto byte = static_cast<unsigned char>(text.front());
        const auto name = std::ranges::find(named, text.front(), &std::pair<char, std::string_view>::first);
        std::size_t length = 1;
        if (const std::optional<Wide> wide = WideControlAt(text)) {
            escaped += fmt::format("\\u{:04x}", static_cast<std::uint32_t>(wide->code));
            length = wide->length;
        } else if (name != std::end(named)) {
            escaped += name->second;
        } else if (byte < 0x20 || byte == 0x7f) {
            escaped += fmt::format("\\x{:02x}", byte);
        } else {
            escaped += text.front();
        }
        text.remove_prefix(length);
    }
    return escaped;
}

void Write(Kind kind, std::string_view text) {
    // Keep the start value non-zero: when all thread-local data starts as zero, mold 1.10 now and then lays
    // out a program that cannot be loaded.
    thread_local bool isFree = true;
    if (!isOn || !std::exchange(isFree, false)) return;
    const std::unique_ptr<bool, void (*)(bool*)> done(&isFree, [](bool* flag) { *flag = true; });
    const std::string line = Escaped(text);
    const std::lock_guard lock(TheListeners().mutex);
    for (const auto& listener : TheListeners().all) listener(kind, line);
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
