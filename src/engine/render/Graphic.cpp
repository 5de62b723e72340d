/*
 * Describes by name the fields that graphics have in common and the operations on them, which run
 * through the setters and so through `Change`.
 */
#include "engine/render/Graphic.h"

namespace engine {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color)
        .Field("material", &Graphic::material)
        .Field("layer", &Graphic::layer)
        .Field("order", &Graphic::order)
        .Field("raycastTarget", &Graphic::raycastTarget)
        .Operation("SetAlpha", &Graphic::SetAlpha)
        .Operation("SetMaterial", &Graphic::SetMaterial)
        .Operation("ClearMaterial", &Graphic::ClearMaterial);
}

}  // namespace engine
