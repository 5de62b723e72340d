#pragma once

namespace quenby::GlobalVariables {

/// Unlocks a blog post under the title that the player chose, and takes them to the blog.
void SetNewBlog(int post, int title);

}  // namespace quenby::GlobalVariables
