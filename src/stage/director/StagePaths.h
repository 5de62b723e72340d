#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Object.h"

/// The objects of the gameplay screen that the story reaches by name.
namespace quenby::Stage {

inline constexpr std::string_view hub = "Aplikacija";
/// Inside whatever may hold the text box.
inline constexpr std::string_view textBoxPlace = "HolderTexBox/PositionTexBox";

/// The path of something in the layer of the story's interface.
std::string InTalk(std::string_view path);
/// A missing object is a `Fault` that names the path.
engine::Ref<engine::Object> Require(std::string_view path);
engine::Ref<engine::Object> Require(const engine::Object& parent, std::string_view path);
/// Shows the object, and plays its animations from their start also when it was shown before.
void Replay(engine::Object& object);
/// Makes the object opaque, and lets it take the pointer.
void Uncover(engine::Object& object);
/// The switches of the story's actions are on for "On" alone.
inline bool IsOn(std::string_view onOrOff) {
    return onOrOff == "On";
}

}  // namespace quenby::Stage
