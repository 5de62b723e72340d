#pragma once

#include <string>
#include <variant>

#include "engine/scene/Ref.h"

namespace engine {

class Object;

/// The one argument of an operation that is called by name. A text serves for a number or a flag too, and an
/// object for one of its components.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Ref<Object>>;

/// An argument of another kind is a `Fault`.
bool AsBool(const Argument& argument);
int AsInt(const Argument& argument);
float AsFloat(const Argument& argument);
std::string AsText(const Argument& argument);
Ref<Object> AsObject(const Argument& argument);

}  // namespace engine
