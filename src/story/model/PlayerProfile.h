#pragma once

#include <string>
#include <string_view>

/// The names that the player has given, and what the heroine carries. They are empty until the story is
/// loaded. Each setter logs and refuses the empty text.
namespace quenby::GlobalVariables {

/// Stands for "****" in the story's texts.
inline std::string strMyName;
/// Stands for "++++".
inline std::string strDogName;
inline std::string strBlogName;
inline std::string strMyChlothes;
/// "On" or "Off".
inline std::string strWeponBowOnMe;

/// False when the name is refused. Screens call `SetMyName`.
bool StoreMyName(std::string_view name);
void SetDogName(std::string_view name);
/// Alone among the setters, this does not save at once.
void SetBlogName(std::string_view name);
void SetMyClothes(std::string_view name);
void SetWeponBowOnMe(std::string_view onOrOff);

/// Reads the saved profile, and saves a default for whatever is missing.
void RestoreProfile();

}  // namespace quenby::GlobalVariables
