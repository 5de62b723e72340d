#pragma once

#include "engine/text/Label.h"
#include "menus/model/BlogData.h"

namespace quenby {

/// A comment under a post.
class CommentControl final : public engine::Component {
public:
    static void Describe(engine::Type<CommentControl>& type);

    void Show(const Comment& comment) const;

private:
    engine::Ref<engine::Label> author, content;
};

}  // namespace quenby
