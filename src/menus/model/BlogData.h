#pragma once

#include <string>
#include <vector>

namespace quenby {

struct Comment {
    std::string commenter, commentContent;
};

/// A blog post as it is read. The counts that are shown come from the state file.
struct BlogData {
    void AddComment(Comment comment) { comments.push_back(std::move(comment)); }

    std::string num, title, imageLoc, dateCreated, content;
    int notifCount = 0, likeCount = 0, commCount = 0;
    std::vector<Comment> comments;
};

/// Present when the post is visible; its value chooses the title.
inline std::string BlogKey(int post) {
    return "Blog_" + std::to_string(post);
}

}  // namespace quenby
