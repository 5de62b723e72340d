/*
 * Saves the title and notes the post's id before pressing the screen's own blog button; post 5
 * uses the key "Blog_5".
 */
#include "story/player/NewBlog.h"

#include "engine/ui/Button.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryState.h"

namespace quenby::GlobalVariables {

void SetNewBlog(int post, int title) {
    SaveManager::SetInt("Blog_" + std::to_string(post), title);
    newBlogId = post;
    engine::FindComponent<engine::Button>("ButtonBlog")->Click();
}

}  // namespace quenby::GlobalVariables
