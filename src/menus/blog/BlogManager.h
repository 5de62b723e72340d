#pragma once

#include "engine/anim/Animator.h"
#include "engine/scene/Template.h"
#include "menus/blog/BlogListItem.h"

namespace quenby {

class BlogPreview;
class NewBlogDisplay;

/// The blog screen: it lists the posts, newest first, and announces the one that the story has just written.
class BlogManager final : public engine::Component {
public:
    static void Describe(engine::Type<BlogManager>& type);

    void AddBlog(const BlogData& post, std::string name);
    /// Shows the posts that the story has unlocked, and hides the others.
    void RefreshBlog() const;
    void BlogClicked(engine::Ref<BlogListItem> tile) const;
    /// The tile of the new post; empty when none is announced, or it is not loaded.
    engine::Ref<BlogListItem> Announced() const;
    /// Publishes the new post, and opens it.
    void SetOpened();
    /// To the story that opened the blog, or else home.
    static void GoBack();

    void SetUp() override;
    void Start() override;
    void OnDisable() override;

    static inline engine::Ref<BlogManager> instance;
    /// By post index, visible or not.
    std::vector<engine::Ref<BlogListItem>> blogs;

private:
    void Announce() const;
    engine::Routine OpenWithDelay() const;
    void OpenPreview() const;

    engine::Ref<engine::Object> blogList, newPostPopUp;
    engine::Asset<engine::Template> blogTemplate;
    engine::Ref<NewBlogDisplay> nbd;
    engine::Ref<engine::Animator> transitionCover;
    engine::Ref<BlogPreview> preview;
    engine::Ref<engine::Label> blogName, blogAuthor;
};

}  // namespace quenby
