/*
 * Joins changes of the story's state to what the screen shows, always changing the state first.
 */
#include "story/GlobalVariables.h"

#include "engine/ui/Button.h"
#include "story/model/SaveManager.h"
#include "tools/panel/HelpTest.h"

namespace quenby::GlobalVariables {

void SetStoryBook() {
    LoadStoryBook();
    HelpTest::CheckTestOnBtn();
}

void SetMyName(std::string_view name) {
    if (StoreMyName(name)) HelpTest::CheckTestOnBtn();
}

void SetNewBlog(int post, int title) {
    // The title and the post's number are stored before the click, so that the button's handlers
    // already find them.
    SaveManager::SetInt("Blog_" + std::to_string(post), title);
    newBlogId = post;
    engine::FindComponent<engine::Button>("ButtonBlog")->Click();
}

}  // namespace quenby::GlobalVariables
