/*
 * Offers its layer and order as one sort key while it is enabled, and no key while it is disabled.
 */
#include "engine/render/SortingGroup.h"

namespace engine {

ENGINE_COMPONENT(SortingGroup);

void SortingGroup::Describe(Type<SortingGroup>& type) {
    type.Field("layer", &SortingGroup::layer).Field("order", &SortingGroup::order);
}

std::optional<SortKey> SortingGroup::GroupKey() const {
    return IsEnabled() ? std::optional(SortKey{layer, order}) : std::nullopt;
}

}  // namespace engine
