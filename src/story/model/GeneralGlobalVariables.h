#pragma once

#include <filesystem>
#include <string>
#include <string_view>

/// The general settings that are not story state.
namespace quenby::GeneralGlobalVariables {

/// The code of the story's language; empty until it is first set.
inline std::string strMyLanguage;
inline bool disableGUI = false;
/// Seconds that the menus wait for a list to settle.
inline constexpr float timeForScrollRefresh = 0.5f;

/// Restores the story's language from the saved one.
void SetStoryShop();
/// Sets and saves the story's language. A code that the list of languages does not contain is only logged.
void SetMyLanguge(std::string code);

const std::filesystem::path& GetDataPath();
std::string GetPushTopic();
void SetPushTopic(std::string_view topic);

}  // namespace quenby::GeneralGlobalVariables
