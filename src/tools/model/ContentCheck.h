#pragma once

#include <functional>
#include <string>
#include <vector>

namespace quenby {

/// A mistake of a writer's, where it is written, in words for a writer.
struct ContentMistake {
    /// Under the resource folders, such as "XML/4/_usa/scene_200.xml". Empty when the message names the place
    /// itself.
    std::string file;
    /// 0 when it concerns the whole file.
    int line = 0;
    std::string message;
};

/// "file:line: message", or "file: message" for the whole file.
std::string ToString(const ContentMistake& mistake);

class ContentReport;
/// What the game's builders make of the loaded story, adding what goes wrong to the report.
using BuildCheck = std::function<void(ContentReport&)>;

/// Checks the story of the resource folders as the game would play it: the story index, every scene and chat
/// in every language folder, the stages, every route through each chapter, and the interface texts, and then
/// lets `build` build what the story names. Whatever the game's readers and builders log on the way as a
/// warning or an error is a mistake too. The branches that it tries live in the preferences, which it uses in
/// memory only and leaves empty, and the story that it loads is unloaded again. The mistakes come in order of
/// file and line.
std::vector<ContentMistake> CheckContent(const BuildCheck& build = {});

}  // namespace quenby
