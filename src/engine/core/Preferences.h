#pragma once

#include <string>
#include <string_view>

/// Small typed values by key, kept as prefs.json in the data folder. A key holds one kind of value: read as
/// another kind, it gives the fallback.
namespace engine::Preferences {

/// Replaces the values by the saved ones. A damaged file is set aside, and its last good copy is used.
void Load();
/// A save point: writes the values when they changed, and again each of the player's files whose latest write
/// failed. False when any of them cannot be written; the next call tries again. Until `Load` the values live
/// in memory only.
bool Save();
/// Drops the values and the tie to the file, as before `Load`.
void Unload();

bool HasKey(std::string_view key);
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);
void DeleteKey(std::string_view key);
void DeleteAll();

}  // namespace engine::Preferences
