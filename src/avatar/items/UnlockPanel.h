#pragma once

#include <string>

#include "engine/text/Label.h"
#include "engine/ui/Button.h"

namespace quenby {

class EditorChapterManager;
class EditorScrollItem;

/// Offers the locked item that was picked last, or says why it is not sold here.
class UnlockPanel final : public engine::Component {
public:
    static void Describe(engine::Type<UnlockPanel>& type);

    /// After a video: the lower price, and no video button once they are used up.
    void ShowDiscount(const EditorScrollItem& item);

    void SetUp() override { originalCostPos = PriceGroup().LocalPosition(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Object& PriceGroup() const { return *costText->Owner().Parent(); }
    engine::Routine TurnOffVideo();
    void Explain(const std::string& reason);
    void ShowLimitedEdition();
    void Offer(const EditorScrollItem& item);

    engine::Ref<engine::Label> costText, unlockText;
    engine::Ref<EditorChapterManager> editor;
    engine::Ref<engine::Button> okBtn;
    engine::Ref<engine::Object> videoBtn, screenshotBtn, shopNow, coinButton;
    engine::Vec2 originalCostPos{0};
    std::string originalText;
};

}  // namespace quenby
