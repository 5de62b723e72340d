#pragma once

#include "engine/text/Label.h"

namespace quenby {

/// The labels of the new-post popup.
class NewBlogDisplay final : public engine::Component {
public:
    static void Describe(engine::Type<NewBlogDisplay>& type);

    engine::Ref<engine::Label> title, content;
};

}  // namespace quenby
