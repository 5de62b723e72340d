#pragma once

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "menus/model/BlogData.h"

namespace quenby {

/// A post's tile in the blog's list. It keeps the whole post for the preview.
class BlogListItem final : public engine::Component {
public:
    static void Describe(engine::Type<BlogListItem>& type);

    void SetPost(const BlogData& post);
    void ShowCounts(int likes, int comments) const;
    void AddComm(Comment comment) { comms.push_back(std::move(comment)); }
    void OpenThis();

    void Start() override;

    int num = 0, notif = 0;
    std::string dateCreated, wholeText;
    std::vector<Comment> comms;
    engine::Ref<engine::Label> title, likeCount;
    engine::Ref<engine::Image> blogPreview;

private:
    engine::Ref<engine::Label> content, commCount, notifCount;
    engine::Ref<engine::Object> notifHolder;
};

}  // namespace quenby
