#pragma once

#include "engine/core/Math.h"

namespace engine {

class Object;

/// A component whose content has a size of its own, which layout groups give room to.
class Measurable {
public:
    /// The size that the content wants when it may be no wider than `maxWidth`.
    virtual Vec2 Measure(float maxWidth) = 0;

protected:
    ~Measurable() = default;
};

/// Says that what `Measure` answers for this object has changed, so the groups around it are laid out again.
void InvalidateLayout(Object& object);

}  // namespace engine
