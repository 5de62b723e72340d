#pragma once

#include "engine/core/Xml.h"
#include "engine/scene/Object.h"

namespace engine {

/// The placement that the attributes of an authored object give.
Placement ReadPlacement(const XmlElement& object);

}  // namespace engine
