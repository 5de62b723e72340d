#pragma once

#include <compare>
#include <optional>

#include "engine/scene/Component.h"

namespace engine {

class Graphic;

/// A place in the drawing order: by layer, then by order.
struct SortKey {
    int layer = 0, order = 0;

    auto operator<=>(const SortKey&) const = default;
};

/// What an object hands down to its graphics and its descendants. The view is the world as the camera sees
/// it.
struct DrawState {
    Affine toView;
    Rect clip = screenRect;
    float opacity = 1;
};

/// A component that takes part in drawing: it draws, or it changes how its object's descendants are drawn.
class Visual : public Component {
public:
    Visual* AsVisual() final { return this; }
    virtual Graphic* AsGraphic() { return nullptr; }
    /// Changes how the object and its descendants are drawn. Called even while the component is disabled.
    virtual void Affect(DrawState& /*state*/) const {}
    /// The place of the object's whole subtree, when its graphics are sorted among themselves.
    virtual std::optional<SortKey> GroupKey() const { return std::nullopt; }

    void OnEnable() override { RequestRedraw(); }
    void OnDisable() override { RequestRedraw(); }

protected:
    /// Sets a field that changes what is seen, and answers whether it changed.
    template <class T>
    bool Change(T& field, const T& value) {
        if (field == value) return false;
        field = value;
        RequestRedraw();
        return true;
    }
};

}  // namespace engine
