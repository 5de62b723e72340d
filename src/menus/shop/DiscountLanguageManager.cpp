/*
 * Fills the promotion panel's three labels from LanguageManager each time the component is
 * enabled.
 */
#include "engine/text/Label.h"
#include "localisation_sound/LanguageManager.h"

namespace quenby {

/// Writes the promotion panel's labels.
class DiscountLanguageManager final : public engine::Component {
public:
    static void Describe(engine::Type<DiscountLanguageManager>& type) {
        type.Field("promoTop", &DiscountLanguageManager::promoTop)
            .Field("promobottom", &DiscountLanguageManager::promobottom)
            .Field("promobutton", &DiscountLanguageManager::promobutton);
    }

    // Setting the texts on enable rather than once lets a text that changed in LanguageManager
    // meanwhile appear the next time the panel is enabled. All three labels must be bound, as none
    // is tested.
    void OnEnable() override {
        promoTop->SetText(LanguageManager::promotionTopLine);
        promobottom->SetText(LanguageManager::promotionBottomLine);
        promobutton->SetText(LanguageManager::shopnow);
    }

private:
    engine::Ref<engine::Label> promoTop, promobottom, promobutton;
};

ENGINE_COMPONENT(DiscountLanguageManager);

}  // namespace quenby
