#pragma once

#include <string_view>

#include "engine/core/Xml.h"

namespace engine {

/// Reads a screen or template, and replaces each object that is made `from` a template by that template with
/// the object's overrides applied. Every attribute keeps the place where it was written.
XmlElement LoadExpanded(std::string_view path);

}  // namespace engine
