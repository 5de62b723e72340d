#pragma once

#include "engine/render/Visual.h"

namespace engine {

/// On a root, the whole screen in interface pixels, which no camera moves. On any object, disabling it stops
/// the drawing of the object and its descendants.
class Canvas final : public Visual {
public:
    static void Describe(Type<Canvas>& type);

    /// Its place among the roots.
    int Order() const { return order; }
    void SetOrder(int value) { Change(order, value); }

    void OnAttached() override;
    void Affect(DrawState& state) const override;

private:
    int order = 0;
};

}  // namespace engine
