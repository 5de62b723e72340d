#pragma once

#include "avatar/widgets/EditorScroll.h"
#include "engine/render/Image.h"

namespace quenby {

/// The tab of a category, with the panel of its items.
class EditorButton final : public engine::Component {
public:
    static void Describe(engine::Type<EditorButton>& type);

    void ChangeMode(bool selected);

    void Start() override;

private:
    /// For the tab that is open at first.
    bool invokeClick = false;
    engine::Ref<engine::Image> buttonBackground, buttonDetail;
    engine::Asset<engine::Sprite> unselectedBackgroundSprite, selectedBackgroundSprite;
    /// The tints of the detail.
    engine::Color unselectedDetailSprite, selectedDetailSprite;
    engine::Ref<EditorScroll> myScroll;
};

}  // namespace quenby
