#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace driver {

/// A label or control that the player can see. Points are in interface pixels from the top left.
struct Seen {
    std::string path;
    engine::Vec2 corner, size;
    std::optional<std::string> text;
    /// A point at which a tap reaches the control.
    std::optional<engine::Vec2> tap;
};

/// In drawing order.
std::vector<Seen> See();
/// Where to tap the topmost control whose path is `path`, or ends with it.
std::optional<engine::Vec2> FindTap(std::string_view path);

/// From the driver's points to the engine's: from the centre, y up.
engine::Vec2 FromTopLeft(engine::Vec2 point);

}  // namespace driver
