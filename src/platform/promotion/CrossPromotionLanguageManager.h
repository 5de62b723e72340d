#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace quenby {

/// Writes a promotion panel's texts each time that it is shown. Each label is optional.
class CrossPromotionLanguageManager final : public engine::Component {
public:
    static void Describe(engine::Type<CrossPromotionLanguageManager>& type);

    void UpdateTexts();
    void OnEnable() override { UpdateTexts(); }

private:
    engine::Ref<engine::Label> titleText, downloadNowButtonText, endInfo;
};

}  // namespace quenby
