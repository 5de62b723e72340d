#pragma once

#include <optional>

#include "story/model/ActorData.h"
#include "story/model/StoryChapter.h"
#include "tools/model/SceneActionData.h"

/// Narrow views of the packed story files, which change no story state. A file that is missing is a `Fault`.
/// A scene file that is not XML is taken for the lines of a chat scene.
namespace quenby::Parser {

/// The path of the "_usa" file of the scene with that name.
std::string FormPath(std::string_view s);
/// For a chat scene, the actions of its top-level messages, all as other actions.
SceneActionData GetSceneActionData(std::string_view path);
std::vector<std::string> GetNextActionsInScene(std::string_view s);

/// The actors who speak, without the narrator, in the order of their first lines. The language names the
/// folder as it is; an empty one is logged.
std::vector<std::string> ReadSceneActors(const StoryScene& scene, std::string_view language);
/// The number of lines and questions that start a moment.
int ReadSceneMoments(const StoryScene& scene, std::string_view language);
/// The first actor of the character emotions file.
std::optional<ActorData> ReadTestActor();

/// Appends the value unless it is there already.
void CheckForDoubleValue(std::vector<std::string>& values, std::string_view value);

}  // namespace quenby::Parser
