/*
 * Wraps the engine's preferences so that the game's keys carry the project's prefix: "myname" is
 * stored as "Quenby_myname". The typed getters share `Read`, which also moves values found under
 * bare keys, while the setters write only the prefixed key.
 */
#include "story/model/SaveManager.h"

#include "engine/core/PlayerFile.h"
#include "engine/core/Preferences.h"
#include "story/model/Project.h"
#include "story/model/StoryProgress.h"

namespace quenby::SaveManager {
namespace {

namespace Preferences = engine::Preferences;

std::string Prefixed(std::string_view key) {
    return GlobalVariables::projectName + "_" + std::string(key);
}

template <class Value, class Passed>
Value Read(std::string_view key, Passed fallback, Value (*get)(std::string_view, Passed),
           void (*set)(std::string_view, Passed)) {
    // A bare value replaces whatever the prefixed key holds. It is copied before the bare key is
    // deleted, and saved at once, so even a getter can write to storage.
    if (Preferences::HasKey(key)) {
        set(Prefixed(key), get(key, {}));
        Preferences::DeleteKey(key);
        Save();
    }
    return get(Prefixed(key), fallback);
}

}  // namespace

bool HasKey(std::string_view key) {
    return Preferences::HasKey(Prefixed(key));
}

int GetInt(std::string_view key, int fallback) {
    return Read(key, fallback, Preferences::GetInt, Preferences::SetInt);
}

float GetFloat(std::string_view key, float fallback) {
    return Read(key, fallback, Preferences::GetFloat, Preferences::SetFloat);
}

std::string GetString(std::string_view key, std::string_view fallback) {
    return Read(key, fallback, Preferences::GetString, Preferences::SetString);
}

void SetInt(std::string_view key, int value) {
    Preferences::SetInt(Prefixed(key), value);
}

void SetFloat(std::string_view key, float value) {
    Preferences::SetFloat(Prefixed(key), value);
}

void SetString(std::string_view key, std::string_view value) {
    Preferences::SetString(Prefixed(key), value);
}

void DeleteKey(std::string_view key) {
    Preferences::DeleteKey(Prefixed(key));
}

void DeleteAll() {
    Preferences::DeleteAll();
}

void Save() {
    Preferences::Save();
}

void AsOneStep(const std::function<void()>& change) {
    // Must outlive both the change and `Save`, so it is declared first and ends with the function.
    // If `change` throws, `Save` is not reached.
    const engine::PlayerFile::Step step;
    change();
    Save();
}

void SetFinishedChapters() {
    constexpr int lastChapter = 24;
    for (int number = 1; number <= lastChapter; ++number)
        GlobalVariables::SetFinished(std::to_string(number));
}

}  // namespace quenby::SaveManager
