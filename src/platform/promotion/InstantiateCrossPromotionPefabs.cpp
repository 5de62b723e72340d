/*
 * Clones a promotion panel on request and ties its button to the shell.
 */
#include "platform/promotion/InstantiateCrossPromotionPefabs.h"

#include "engine/ui/Button.h"
#include "menus/shell/Aplikacija.h"

using namespace engine;

namespace quenby {

ENGINE_COMPONENT(InstantiateCrossPromotionPefabs);

void InstantiateCrossPromotionPefabs::Describe(Type<InstantiateCrossPromotionPefabs>& type) {
    type.Field("promo", &InstantiateCrossPromotionPefabs::promo)
        .Operation("PlaceCrossPromo", &InstantiateCrossPromotionPefabs::PlaceCrossPromo);
}

Ref<Object> InstantiateCrossPromotionPefabs::PlaceCrossPromo() {
    if (!promo) return {};
    // The holder needs at least one child object to place the panel under. Each call makes another
    // panel, and `clone` follows the newest.
    clone = promo->Clone(Owner().Child(0));
    const Ref<Aplikacija> shell = Aplikacija::Instance();
    const Ref<Button> button = clone->GetComponent<Button>();
    // Without a shell or a button the panel is still placed, but a click opens nothing.
    if (shell && button) button->OnClick().AddListener(this, [shell] { shell->CrosspromotionDrama(); });
    return clone;
}

}  // namespace quenby
