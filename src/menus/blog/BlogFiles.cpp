/*
 * Carries data between the stored blog state and the tiles that BlogManager holds. ReadXMLBlog has
 * to run first, since both renewing the state and reading it back work from the manager's list of
 * tiles.
 */
#include "menus/blog/BlogFiles.h"

#include "menus/blog/BlogManager.h"
#include "menus/model/BlogPosts.h"
#include "menus/model/BlogState.h"

namespace quenby::Parser {

void ReadXMLBlog() {
    int index = 0;
    // Tiles are named "0", "1" and so on, in the order of the posts.
    for (const BlogData& post : ReadBlogPosts())
        BlogManager::instance->AddBlog(post, std::to_string(index++));
}

void GenerateState() {
    BlogState::Generate();
}

void UpdateBlog() {
    ChangeLikes();
}

void ChangeLikes() {
    BlogState::Renew(static_cast<int>(BlogManager::instance->blogs.size()));
}

void AddNewState(engine::Ref<BlogListItem>) {
    BlogState::Append();
}

void ReadState() {
    const std::vector<BlogState::Entry> entries = BlogState::Load();
    const auto& tiles = BlogManager::instance->blogs;
    // Stops at the shorter list: 3 entries for 5 tiles fill tiles 0 to 2 and leave the others with
    // the post's own counts.
    for (std::size_t post = 0; post < std::min(entries.size(), tiles.size()); ++post) {
        tiles[post]->ShowCounts(entries[post].likes, entries[post].comments);
        tiles[post]->notif = entries[post].notif;
        tiles[post]->dateCreated = entries[post].date;
    }
}

}  // namespace quenby::Parser
