#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "story/model/StoryChapter.h"

namespace quenby {

/// One way in which a scene can end: the branch that it saves, and the chapters that it marks finished.
struct SceneEnding {
    std::optional<std::string> branch;
    std::vector<std::string> finished;

    auto operator<=>(const SceneEnding&) const = default;
};

/// The scenes that one route takes through a chapter, in order. A route that comes back to a scene ends
/// there, and that scene is named.
struct ChapterRoute {
    std::shared_ptr<StoryChapter> chapter;
    std::vector<std::shared_ptr<StoryScene>> scenes;
    std::shared_ptr<StoryScene> loopsBackTo;
};

/// Follows the loaded story from the cursor's chapter to its last, through the scenes that the next-scene
/// rules choose, and tells each route through a chapter as it ends. With `endings`, every way in which each
/// scene can end is tried in turn, saved as the player would save it, and forgotten again; routes of a later
/// chapter then follow each route of the earlier ones. Without it the branches stay as they are saved.
class StoryWalk {
public:
    using Endings = std::function<std::vector<SceneEnding>(StoryScene&)>;
    using OnRoute = std::function<void(const ChapterRoute&)>;

    StoryWalk(Endings endings, OnRoute onRoute) : endings(std::move(endings)), onRoute(std::move(onRoute)) {}

    /// Leaves the cursor at the first entry that has no scene, where the story ends.
    void Walk();

private:
    void FromChapter(int chapter);
    void FromScene(ChapterRoute& route, const std::shared_ptr<StoryScene>& scene);
    void Follow(ChapterRoute& route, const std::shared_ptr<StoryScene>& scene, const SceneEnding* ending);
    /// Whether the walk stood here already, with the same decisions behind it.
    bool WasWalked(const ChapterRoute& route);

    Endings endings;
    OnRoute onRoute;
    /// The ending taken at each scene on the way to the current one.
    std::map<std::string, SceneEnding> decisions;
    std::set<std::string> walked;
    int end = 0;
};

}  // namespace quenby
