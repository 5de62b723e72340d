#include "menus/blog/BlogManager.h"

namespace quenby {

/// Gives the new-post popup the picture of the announced post.
class NewPostPopUp final : public engine::Component {
public:
    static void Describe(engine::Type<NewPostPopUp>& type) {
        type.Field("blogPreview", &NewPostPopUp::blogPreview);
    }

    void Start() override {
        if (const auto tile = BlogManager::instance->Announced())
            blogPreview->SetSprite(tile->blogPreview->GetSprite());
    }

private:
    engine::Ref<engine::Image> blogPreview;
};

ENGINE_COMPONENT(NewPostPopUp);

}  // namespace quenby
