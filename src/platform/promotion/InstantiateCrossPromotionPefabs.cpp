#include "platform/promotion/InstantiateCrossPromotionPefabs.h"

#include "engine/ui/Button.h"

using namespace engine;

namespace quenby {

ENGINE_COMPONENT(InstantiateCrossPromotionPefabs);

void InstantiateCrossPromotionPefabs::Describe(Type<InstantiateCrossPromotionPefabs>& type) {
    type.Field("promo", &InstantiateCrossPromotionPefabs::promo)
        .Operation("PlaceCrossPromo", &InstantiateCrossPromotionPefabs::PlaceCrossPromo);
}

Ref<Object> InstantiateCrossPromotionPefabs::PlaceCrossPromo() {
    if (!promo) return {};
    clone = promo->Clone(Owner().Child(0));
    // PENDING(Aplikacija): button->OnClick().AddListener(this, [shell] { shell->CrosspromotionDrama(); });
    return clone;
}

}  // namespace quenby
