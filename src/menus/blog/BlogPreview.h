/*
 * Declares a panel that displays the tile it has been pointed at, and refills itself whenever it
 * is enabled.
 */
#pragma once

#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"
#include "menus/blog/BlogListItem.h"

namespace quenby {

/// The panel that shows a whole post with its comments.
class BlogPreview final : public engine::Component {
public:
    static void Describe(engine::Type<BlogPreview>& type);

    void ShowPost() const;
    void OnEnable() override { ShowPost(); }

    // BlogManager sets this before opening the panel. While it is empty, ShowPost leaves the panel
    // unchanged.
    engine::Ref<BlogListItem> opened;

private:
    void ListComments() const;

    engine::Ref<engine::Label> title, content, likes;
    engine::Ref<engine::Image> blogCover;
    engine::Asset<engine::Template> commTemplate;
    engine::Ref<engine::Object> commContent;
    engine::Ref<engine::ScrollView> scrollView;
};

}  // namespace quenby
