/*
 * Keeps small typed values in one in-memory map and moves that map as a whole to and from a JSON
 * file through `PlayerFile`. The getters and setters touch only the map. What is read passes from
 * `ReadValues` through `ToValue`, and `Save` writes the map back by way of `ToText`. Two flags
 * steer the saving: one tells that the file has been read, the other that the map has changed
 * since.
 */
#include "engine/core/Preferences.h"

#include <limits>
#include <map>
#include <optional>
#include <variant>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerFile.h"

namespace engine::Preferences {
namespace {

using Value = std::variant<int, float, std::string>;
using Values = std::map<std::string, Value, std::less<>>;

constexpr std::string_view fileName = "prefs.json";

Values values;
bool isLoaded = false;
bool isChanged = false;

// The kind follows how the number is written: 2 becomes an int and 2.0 a float. An integer that
// does not fit an int, such as 3000000000, gives nothing.
std::optional<Value> ToValue(const nlohmann::json& json) {
    using Limits = std::numeric_limits<int>;
    if (json.is_string()) return json.get<std::string>();
    if (json.is_number_float()) return json.get<float>();
    if (!json.is_number_integer()) return std::nullopt;
    // Compared as a double, which holds every int exactly, because `get<int>` would convert
    // without a range check.
    const double number = json.get<double>();
    if (number < Limits::min() || number > Limits::max()) return std::nullopt;
    return json.get<int>();
}

Values ReadValues(const std::string& text) {
    // With exceptions off, malformed text gives a discarded value, which is no object either. Both
    // cases thus end in the `Fault` that `PlayerFile::Load` catches to turn to the copy.
    const auto json = nlohmann::json::parse(text, nullptr, false);
    if (!json.is_object()) throw Fault("it is not a JSON object");
    Values read;
    for (const auto& [key, entry] : json.items()) {
        if (auto value = ToValue(entry)) {
            read.emplace(key, std::move(*value));
        } else {
            Log::Warning(fmt::format("{}: \"{}\" is no integer, float or string", fileName, key));
        }
    }
    return read;
}

std::string ToText() {
    auto json = nlohmann::json::object();
    for (const auto& [key, value] : values) {
        std::visit([&slot = json[key]](const auto& held) { slot = held; }, value);
    }
    // Without `replace`, a string that is not valid UTF-8 would make `dump` throw.
    return json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
}

template <class T>
const T* Find(std::string_view key) {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : std::get_if<T>(&found->second);
}

void Set(std::string_view key, Value value) {
    const auto [entry, isNew] = values.try_emplace(std::string(key));
    // A new entry starts as the int 0, so without `isNew` a first `SetInt(key, 0)` would pass for
    // no change. Values of different kinds compare unequal.
    isChanged |= isNew || entry->second != value;
    entry->second = std::move(value);
}

}  // namespace

void Load() {
    Unload();
    // Raised even when no file is found, so that a later `Save` can create it.
    isLoaded = true;
    values = PlayerFile(fileName).Load(ReadValues).value_or(Values());
}

bool Save() {
    const bool isWhole = PlayerFile::WriteAgain();
    if (!isLoaded || !isChanged) return isWhole;
    // After a failed write the flag stays raised, and the next `Save` writes the values again.
    isChanged = !PlayerFile(fileName).Write(ToText());
    return !isChanged;
}

void Unload() {
    values.clear();
    isLoaded = isChanged = false;
}

bool HasKey(std::string_view key) {
    return values.contains(key);
}

int GetInt(std::string_view key, int fallback) {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void SetInt(std::string_view key, int value) {
    Set(key, value);
}

void SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

void DeleteKey(std::string_view key) {
    isChanged |= values.erase(std::string(key)) > 0;
}

void DeleteAll() {
    isChanged |= !values.empty();
    values.clear();
}

}  // namespace engine::Preferences
