#pragma once

#include <memory>
#include <vector>

#include "engine/core/Xml.h"
#include "engine/scene/Object.h"

// Turns expanded authored files into objects with every field filled, and nothing set up yet. Anything wrong
// in the file is a `Fault` with its place, and leaves nothing behind.

namespace engine {

/// The roots of a screen. Its references reach them and `surroundings`.
std::vector<std::unique_ptr<Object>> BuildScreen(const XmlElement& screen,
                                                 std::vector<Object*> surroundings = {});
/// An object under `parent`, or a root of the active screen.
Object& BuildObject(const XmlElement& object, Object* parent);
/// An object outside the world, to check a template: references that lead out of it stay empty.
std::unique_ptr<Object> BuildAlone(const XmlElement& object);

}  // namespace engine
