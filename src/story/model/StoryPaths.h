#pragma once

#include <string>
#include <string_view>

namespace quenby {

/// The path of a scene's file, or of a chat scene's lines, in that language folder.
std::string SceneFilePath(std::string_view chapter, std::string_view scene, std::string_view folder);
/// The same for any file of a chapter, but an earlier resource folder's English file replaces it.
std::string TranslatedFilePath(std::string_view chapter, std::string_view name, std::string_view folder);
/// The same in the story's language. Some languages share a folder.
std::string SceneFilePath(std::string_view chapter, std::string_view scene);
std::string ChatFilePath(std::string_view chapter, std::string_view scene);

namespace GlobalVariables {

/// Whether the scene is told as phone messages.
bool IsChatScene(std::string_view chapter, std::string_view scene);
/// The same for the current scene; false when there is none.
bool IsChatScene();

}  // namespace GlobalVariables

}  // namespace quenby
