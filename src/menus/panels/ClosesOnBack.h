#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace quenby {

/// Marks a panel's close button as one that the back key presses, whenever a tap could.
class ClosesOnBack final : public engine::Component {
public:
    /// The marked button that is drawn last among those that a tap would reach.
    static engine::Ref<engine::Button> Topmost();
};

}  // namespace quenby
