#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A component that takes part in drawing: it draws, or it changes how its object's descendants are drawn.
class Visual : public Component {
public:
    Visual* AsVisual() final { return this; }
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
