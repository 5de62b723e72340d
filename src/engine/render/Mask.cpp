/*
 * Narrows the clip to the object's bounds in the view while enabled, so nested masks intersect.
 */
#include "engine/render/Mask.h"

namespace engine {

ENGINE_COMPONENT(Mask);

void Mask::Affect(DrawState& state) const {
    if (IsEnabled()) state.clip = state.clip.Intersection(state.toView.Bounds(Owner().LocalRect()));
}

}  // namespace engine
