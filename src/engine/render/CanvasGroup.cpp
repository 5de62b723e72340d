/*
 * Scales the opacity of drawing by the group's alpha while it is enabled, and exposes its settings
 * by name.
 */
#include "engine/render/CanvasGroup.h"

#include <algorithm>

namespace engine {

ENGINE_COMPONENT(CanvasGroup);

void CanvasGroup::Describe(Type<CanvasGroup>& type) {
    type.Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Operation("SetAlpha", &CanvasGroup::SetAlpha)
        .Operation("SetInteractable", &CanvasGroup::SetInteractable)
        .Operation("SetBlocksRaycasts", &CanvasGroup::SetBlocksRaycasts);
}

void CanvasGroup::SetAlpha(float value) {
    Change(alpha, std::clamp(value, 0.0f, 1.0f));
}

void CanvasGroup::Affect(DrawState& state) const {
    // Multiplying lets fades add up: a state that arrives at 0.5 leaves an alpha of 0.5 at 0.25.
    if (IsEnabled()) state.opacity *= alpha;
}

}  // namespace engine
