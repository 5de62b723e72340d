#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// How the layout group of the parent treats this object.
class LayoutItem final : public Component {
public:
    static void Describe(Type<LayoutItem>& type);

    /// Left where it is, as a background or a badge.
    bool ignore = false;
    /// Keeps its authored size although it could measure itself.
    bool fixed = false;
    /// Its share of the room that is left along a stack.
    float grow = 0;
};

}  // namespace engine
