#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/Component.h"

/// Runs the routines and delayed calls of all components, each kind in the order in which they began.
namespace engine::Scheduler {

void Start(Component& owner, std::string name, Routine routine);
/// Without a name, stops all of the owner's.
void Stop(const Component& owner, std::optional<std::string_view> name);
void StopOnInactiveObjects();

void Delay(Component& owner, const OperationInfo& operation, double seconds);
void CancelDelayed(const Component& owner, std::string_view operation);

void RunDue();
void RunEndOfFrame();
/// Releases what has ended. Never called from inside a routine.
void Sweep();

}  // namespace engine::Scheduler
