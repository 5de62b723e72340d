/*
 * Copies a post from its list tile into the preview panel and rebuilds the comments below it.
 * Title, likes and picture are taken from what the tile shows, text and comments from what it
 * stores.
 */
#include "menus/blog/BlogPreview.h"

#include "engine/core/Strings.h"
#include "menus/blog/CommentControl.h"

namespace quenby {

ENGINE_COMPONENT(BlogPreview);

void BlogPreview::Describe(engine::Type<BlogPreview>& type) {
    type.Field("title", &BlogPreview::title)
        .Field("content", &BlogPreview::content)
        .Field("likes", &BlogPreview::likes)
        .Field("blogCover", &BlogPreview::blogCover)
        .Field("commTemplate", &BlogPreview::commTemplate)
        .Field("commContent", &BlogPreview::commContent)
        .Field("scrollView", &BlogPreview::scrollView);
}

void BlogPreview::ShowPost() const {
    // The panel can be enabled before a tile has been chosen.
    if (!opened) return;
    scrollView->SetVerticalPosition(1);
    title->SetText(opened->title->Text());
    likes->SetText(opened->likeCount->Text());
    blogCover->SetSprite(opened->blogPreview->GetSprite());
    content->SetText(opened->wholeText);
    ListComments();
}

void BlogPreview::ListComments() const {
    for (const auto& child : commContent->Children()) {
        // Children with another tag are fixed parts of the panel and survive the rebuilding.
        if (child->Tag() == "Comment") child->DestroyNow();
    }
    // Reads the label, so ShowPost must write the likes before it calls this. A post with 0 likes
    // hides the whole list, even if it has comments.
    const bool hasReaders = engine::ParseInt(likes->Text()) >= 1;
    commContent->SetActive(hasReaders);
    if (!hasReaders) return;
    for (const Comment& comment : opened->comms)
        commTemplate->Clone(commContent)->GetComponent<CommentControl>()->Show(comment);
}

}  // namespace quenby
