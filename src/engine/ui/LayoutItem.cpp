/*
 * Only registers the component's three settings as fields; nothing here acts on them.
 */
#include "engine/ui/LayoutItem.h"

namespace engine {

ENGINE_COMPONENT(LayoutItem);

void LayoutItem::Describe(Type<LayoutItem>& type) {
    type.Field("ignore", &LayoutItem::ignore)
        .Field("fixed", &LayoutItem::fixed)
        .Field("grow", &LayoutItem::grow);
}

}  // namespace engine
