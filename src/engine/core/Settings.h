#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// What may differ between builds and installations: links, addresses, codes, the app's version. They are one
/// flat JSON object, the resource Settings.json, which is read at the first use unless `Load` came before.
namespace engine::Settings {

/// Reads the packed settings, then those of `overrides`, when given, over them. A file that is missing, is no
/// JSON object or changes the kind of a setting is a `Fault` that names it.
void Load(const std::filesystem::path& overrides = {});

bool Has(std::string_view key);
/// A setting that is missing or of another kind is a `Fault`.
std::string GetString(std::string_view key);
int GetInt(std::string_view key);
float GetFloat(std::string_view key);
bool GetBool(std::string_view key);
/// A string setting that names a file. A relative path is read from the folder of the settings file that
/// gave it; an empty one stays empty.
std::filesystem::path GetPath(std::string_view key);

}  // namespace engine::Settings
