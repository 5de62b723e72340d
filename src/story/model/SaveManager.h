#pragma once

#include <functional>
#include <string>
#include <string_view>

/// The game's small saved values, kept in the preferences under the project's prefix. Nothing reaches storage
/// until `Save`.
namespace quenby::SaveManager {

/// Looks only at the prefixed key.
bool HasKey(std::string_view key);

/// A value still stored under the bare key is first moved to the prefixed one.
int GetInt(std::string_view key, int fallback = 0);
float GetFloat(std::string_view key, float fallback = 0);
std::string GetString(std::string_view key, std::string_view fallback = {});

void SetInt(std::string_view key, int value);
void SetFloat(std::string_view key, float value);
void SetString(std::string_view key, std::string_view value);

void DeleteKey(std::string_view key);
/// Erases all preferences, also those without the prefix.
void DeleteAll();
void Save();
/// Makes `change` and the values that it sets one durable step, saved with them: after a kill at any moment,
/// the files that it touched hold all of it or none of it. Coins and what they buy are saved so.
void AsOneStep(const std::function<void()>& change);

/// Marks the chapters 1 to 24 as finished.
void SetFinishedChapters();

}  // namespace quenby::SaveManager
