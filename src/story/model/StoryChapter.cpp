/*
 * Finds a scene by walking the chapter's list and comparing names through each pointer, so no
 * entry may be null.
 */
#include "story/model/StoryChapter.h"

#include <algorithm>

namespace quenby {

int StoryChapter::IndexOfScene(std::string_view nameScene) const {
    const auto found = std::ranges::find(listStoryScene, nameScene, &StoryScene::nameScene);
    return static_cast<int>(found - listStoryScene.begin());
}

}  // namespace quenby
