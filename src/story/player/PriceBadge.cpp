/*
 * Resizes an answer's label by the width of its price badge while keeping the label's left edge in
 * place.
 */
#include "story/player/PriceBadge.h"

namespace quenby {

ENGINE_COMPONENT(PriceBadge);

void PriceBadge::WidenLabel(float pixels) {
    if (!label) return;
    engine::Placement placement = label->GetPlacement();
    placement.size.x += pixels;
    // Moving by the pivot's share holds the left edge: with pivot 0.5, 40 pixels less width shifts
    // the position by -20.
    placement.position.x += pixels * placement.pivot.x;
    label->SetPlacement(placement);
}

}  // namespace quenby
