/*
 * Holds one JSON object of settings, merged from the packed file and an optional file of
 * overrides. Beside it stands a map that remembers which folder each setting came from, which
 * `GetPath` needs for relative paths. The getters reach the object through `All`, which loads it
 * at first use, and `Get` checks the kind before it converts.
 */
#include "engine/core/Settings.h"

#include <map>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Fault.h"
#include "engine/core/Resources.h"

namespace engine::Settings {
namespace {

using Json = nlohmann::json;

constexpr std::string_view packedName = "Settings.json";

/// Null until loaded.
Json settings;
/// The folder of the file that gave each setting.
std::map<std::string, std::filesystem::path, std::less<>> folders;

Json ReadObject(const std::filesystem::path& file) {
    const auto text = ReadFile(file);
    if (!text) throw Fault(fmt::format("{}: the settings file cannot be read", file.string()));
    try {
        if (Json json = Json::parse(*text); json.is_object()) return json;
    } catch (const Json::exception& error) {
        throw Fault(fmt::format("{}: malformed JSON ({})", file.string(), error.what()));
    }
    throw Fault(fmt::format("{}: the settings must be a JSON object", file.string()));
}

void Override(Json& packed, const std::filesystem::path& file) {
    const Json overrides = ReadObject(file);
    const std::filesystem::path folder = std::filesystem::absolute(file).parent_path();
    for (const auto& [key, value] : overrides.items()) {
        // A key that the packed settings lack is created here as null, and so may take a value of
        // any kind.
        Json& setting = packed[key];
        // The type name is "number" for whole and fractional numbers alike, so 1 may be overridden
        // by 1.5; `GetInt` then refuses it.
        if (!setting.is_null() && std::string_view(setting.type_name()) != value.type_name()) {
            throw Fault(fmt::format("{}: \"{}\" must be a {}", file.string(), key, setting.type_name()));
        }
        setting = value;
        folders[key] = folder;
    }
}

const Json& All() {
    if (settings.is_null()) Load();
    return settings;
}

template <class T>
T Get(std::string_view key, bool (Json::*isOfKind)() const noexcept, std::string_view kind) {
    const auto found = All().find(key);
    // The check comes first because `get` converts between kinds of number: 2.5 read as an int
    // would silently become 2.
    if (found != All().end() && ((*found).*isOfKind)()) return found->get<T>();
    throw Fault(fmt::format("{}: \"{}\" is missing or is not {}", packedName, key, kind));
}

}  // namespace

void Load(const std::filesystem::path& overrides) {
    // When the resource is not found, the bare name stays, to be read from the working folder or
    // named in the `Fault`.
    const std::filesystem::path packed = Resources::Find(packedName).value_or(packedName);
    Json read = ReadObject(packed);
    folders.clear();
    for (const auto& [key, value] : read.items())
        folders[key] = std::filesystem::absolute(packed).parent_path();
    if (!overrides.empty()) Override(read, overrides);
    settings = std::move(read);
}

bool Has(std::string_view key) {
    return All().contains(key);
}

std::string GetString(std::string_view key) {
    return Get<std::string>(key, &Json::is_string, "a string");
}

int GetInt(std::string_view key) {
    return Get<int>(key, &Json::is_number_integer, "a whole number");
}

float GetFloat(std::string_view key) {
    // Takes whole numbers too, so 3 reads as 3.0.
    return Get<float>(key, &Json::is_number, "a number");
}

bool GetBool(std::string_view key) {
    return Get<bool>(key, &Json::is_boolean, "true or false");
}

std::filesystem::path GetPath(std::string_view key) {
    const std::filesystem::path path = GetString(key);
    // `GetString` has already loaded the settings and thrown for a missing key, and loading
    // records a folder for each key, so the lookup finds one.
    return path.empty() || path.is_absolute() ? path : folders.find(key)->second / path;
}

}  // namespace engine::Settings
