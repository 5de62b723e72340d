#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Where the story goes, by the branches that the player took. Results are indexes into the current chapter.
namespace quenby::GlobalVariables {

/// The scene that follows the current one; an index past the last scene ends the chapter.
int GetNextScene();
/// The scene at which the chapter begins.
int GetStartScene();

/// Whether the rules read a branch of that value saved by that scene, rather than take it for a scene's id.
bool IsReadByRules(std::string_view nameScene, std::string_view value);

/// Branches are known only once they are taken, so this is always a `Fault`.
std::vector<std::string> GetNextActionsForScene(std::string_view nameScene);

}  // namespace quenby::GlobalVariables
