/*
 * Sizes a root canvas in interface pixels and scales it to world units, and makes a disabled
 * canvas fully transparent.
 */
#include "engine/render/Canvas.h"

namespace engine {

ENGINE_COMPONENT(Canvas);

void Canvas::Describe(Type<Canvas>& type) {
    type.Field("order", &Canvas::order);
}

void Canvas::OnAttached() {
    if (Owner().Parent()) return;
    Owner().SetSize(interfaceSize);
    Owner().SetScale(1 / pixelsPerUnit);
}

void Canvas::Affect(DrawState& state) const {
    if (!IsEnabled()) state.opacity = 0;
}

}  // namespace engine
