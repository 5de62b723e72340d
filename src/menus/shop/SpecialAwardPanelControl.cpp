/*
 * Fills the special award panel at setup with two texts from LanguageManager and the shop's award
 * amount.
 */
#include "localisation_sound/LanguageManager.h"
#include "menus/shop/ShopManager.h"

namespace quenby {

/// Writes the special award panel's labels.
class SpecialAwardPanelControl final : public engine::Component {
public:
    static void Describe(engine::Type<SpecialAwardPanelControl>& type) {
        type.Field("specialAwardTop", &SpecialAwardPanelControl::specialAwardTop)
            .Field("specialAwardBottom", &SpecialAwardPanelControl::specialAwardBottom)
            .Field("specialAwardAmount", &SpecialAwardPanelControl::specialAwardAmount);
    }

    void SetUp() override {
        specialAwardTop->SetText(LanguageManager::specialAwardTop);
        specialAwardBottom->SetText(LanguageManager::specialAwardBottom);
        // The amount comes from the same field that ClaimSpecialReward pays out, so the panel and
        // the payment agree; 50 is shown as "+50". A shop must be found by then, as the result of
        // Instance is not tested.
        specialAwardAmount->SetText("+" + std::to_string(ShopManager::Instance()->specialAwardAmount));
    }

private:
    engine::Ref<engine::Label> specialAwardTop, specialAwardBottom, specialAwardAmount;
};

ENGINE_COMPONENT(SpecialAwardPanelControl);

}  // namespace quenby
