/*
 * Registers the `interactable` switch, and halves the opacity of a control while that is off.
 */
#include "engine/ui/Control.h"

namespace engine {

void Control::Describe(Type<Control>& type) {
    type.Field("interactable", &Control::interactable)
        .Operation("SetInteractable", &Control::SetInteractable);
}

void Control::Affect(DrawState& state) const {
    if (!interactable) state.opacity *= 0.5f;
}

}  // namespace engine
