#pragma once

#include "story/model/Lookup.h"
#include "story/model/StoryItem.h"

namespace quenby {

struct StoryScene {
    /// The name without its leading "scene_".
    std::string Id() const { return nameScene.size() > 6 ? nameScene.substr(6) : std::string(); }
    /// A blog entry has no scene file.
    bool IsBlog() const { return nameScene.starts_with("Blog"); }

    std::string nameChapter = "0";
    std::string nameScene = "scene";
    /// Empty until the scene's file is read.
    std::vector<std::shared_ptr<StoryItem>> listStoryItems;
    bool isLast = false;
    bool isFirst = false;
};

struct StoryChapter {
    /// The position of the first scene of that name; the number of scenes when there is none.
    int IndexOfScene(std::string_view nameScene) const;

    std::vector<std::shared_ptr<StoryScene>> listStoryScene;
    /// The title by language code.
    TextMap<std::string> dicNameLanguages;
    /// The chapter's number; any text for a promotion.
    std::string name = "0";
    ChapterStatus state = ChapterStatus::Lock;
    std::string linkios, linkgp;
};

}  // namespace quenby
