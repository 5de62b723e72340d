/*
 * Reports a component's fault under its object's path and its type name, as in "Canvas/Panel
 * (Type)".
 */
#include "engine/scene/Guard.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/scene/Component.h"

namespace engine {

void ReportFault(const Component& component, const std::exception& fault) {
    Faults::Report(fmt::format("{} ({})", component.Owner().Path(), component.GetType().name), fault.what());
}

}  // namespace engine
