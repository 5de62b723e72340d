/*
 * Fills a list tile with a short form of a post, and keeps the full text and comments in public
 * members that the preview reads later. SetPost comes first; ReadState may then replace the counts
 * and the notification number. Start draws the badge from the number held by then, and a click is
 * handed to BlogManager.
 */
#include "menus/blog/BlogListItem.h"

#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "menus/blog/BlogManager.h"

namespace quenby {
namespace {

constexpr int excerptLength = 50;

std::string Excerpt(const std::string& text) {
    // Length is counted in Unicode characters, not bytes. A text of 49 is returned whole, while
    // one of 80 becomes its first 50 and three dots.
    if (engine::Unicode::Length(text) < excerptLength) return text;
    return engine::Unicode::Substring(text, 0, excerptLength) + "...";
}

}  // namespace

ENGINE_COMPONENT(BlogListItem);

void BlogListItem::Describe(engine::Type<BlogListItem>& type) {
    type.Field("title", &BlogListItem::title)
        .Field("content", &BlogListItem::content)
        .Field("likeCount", &BlogListItem::likeCount)
        .Field("commCount", &BlogListItem::commCount)
        .Field("notifCount", &BlogListItem::notifCount)
        .Field("notifHolder", &BlogListItem::notifHolder)
        .Field("blogPreview", &BlogListItem::blogPreview)
        .Operation("OpenThis", &BlogListItem::OpenThis);
}

void BlogListItem::SetPost(const BlogData& post) {
    blogPreview->SetSprite(engine::Sprite::Find(post.imageLoc));
    title->SetText(post.title);
    // The text is cut before line breaks turn into spaces; as that swap is one for one, the
    // excerpt keeps its length.
    content->SetText(engine::ReplaceAll(Excerpt(post.content), "\n", " "));
    ShowCounts(post.likeCount, post.commCount);
    num = engine::ParseInt(post.num);
    notif = post.notifCount;
    wholeText = post.content;
    dateCreated = post.dateCreated;
    // Comments are appended to those already held, so a tile should be given its post once.
    for (const Comment& comment : post.comments) AddComm(comment);
}

void BlogListItem::ShowCounts(int likes, int comments) const {
    likeCount->SetText(std::to_string(likes));
    commCount->SetText(std::to_string(comments));
}

void BlogListItem::OpenThis() {
    BlogManager::instance->BlogClicked(this);
}

void BlogListItem::Start() {
    // Without notifications the badge stays as the template has it.
    if (notif <= 0) return;
    notifHolder->SetActive(true);
    notifCount->SetText(std::to_string(notif));
}

}  // namespace quenby
