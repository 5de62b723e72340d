#pragma once

#include "story/model/PlayerProfile.h"
#include "story/model/StoryProgress.h"
#include "story/model/StoryState.h"

/// The operations on the story's state that also touch the screen.
namespace quenby::GlobalVariables {

/// Loads the story anew with its saved state, and shows or hides the tester panel.
void SetStoryBook();
/// Saves the player's name, which decides whether the tester panel shows. The empty text is logged and
/// refused.
void SetMyName(std::string_view name);
/// Unlocks a blog post under the chosen title, and presses the screen's blog button.
void SetNewBlog(int post, int title);

}  // namespace quenby::GlobalVariables
