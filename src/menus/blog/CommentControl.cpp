/*
 * Writes a comment's text and its author into two labels.
 */
#include "menus/blog/CommentControl.h"

namespace quenby {

ENGINE_COMPONENT(CommentControl);

void CommentControl::Describe(engine::Type<CommentControl>& type) {
    type.Field("author", &CommentControl::author).Field("content", &CommentControl::content);
}

void CommentControl::Show(const Comment& comment) const {
    content->SetText(comment.commentContent);
    author->SetText(comment.commenter);
    // A comment without a name hides the author's label object.
    author->Owner().SetActive(!comment.commenter.empty());
}

}  // namespace quenby
