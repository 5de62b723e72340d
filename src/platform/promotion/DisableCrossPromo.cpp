/*
 * Turns off a promotion element's image and button and removes its child object.
 */
#include "platform/promotion/DisableCrossPromo.h"

#include "engine/render/Image.h"
#include "engine/ui/Button.h"

namespace quenby {

ENGINE_COMPONENT(DisableCrossPromo);

void DisableCrossPromo::Describe(engine::Type<DisableCrossPromo>& type) {
    type.Field("image", &DisableCrossPromo::image)
        .Field("button", &DisableCrossPromo::button)
        .Field("child", &DisableCrossPromo::child)
        .Operation("DisableCross", &DisableCrossPromo::DisableCross);
}

void DisableCrossPromo::DisableCross() {
    if (image) image->SetEnabled(false);
    if (button) button->SetEnabled(false);
    // The image and the button are only disabled and could be enabled again, but the child is
    // destroyed.
    if (child) child->DestroyNow();
}

}  // namespace quenby
