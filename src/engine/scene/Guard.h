#pragma once

#include <exception>

namespace engine {

class Component;

void ReportFault(const Component& component, const std::exception& fault);

/// Runs a callback of a component. What it throws is reported with the object's path, and the frame goes on.
template <class Callback>
void Guard(const Component& component, Callback&& callback) {
    try {
        callback();
    } catch (const std::exception& fault) {
        ReportFault(component, fault);
    }
}

}  // namespace engine
