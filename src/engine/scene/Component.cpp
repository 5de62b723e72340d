/*
 * Forwards a component's requests to Lifecycle, which handles enabling and destruction, and to
 * Scheduler, which handles routines and delayed operations. What is decided here is whether a
 * request goes ahead at all.
 */
#include "engine/scene/Component.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/Scheduler.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled != isEnabled) Lifecycle::SetEnabled(*this, enabled);
}

void Component::Destroy() {
    Lifecycle::DestroyLater(Ref<Component>(this));
}

void Component::DestroyNow() {
    Lifecycle::Destroy(*this);
}

void Component::StartRoutine(Routine routine) {
    StartRoutine({}, std::move(routine));
}

void Component::StartRoutine(std::string name, Routine routine) {
    // On an inactive object the routine is dropped with a warning, not kept for later.
    if (IsAlive() && owner->IsActive()) return Scheduler::Start(*this, std::move(name), std::move(routine));
    Log::Warning(fmt::format("{} ({}): no routine starts on an inactive object", owner->Path(), type->name));
}

void Component::StopRoutine(std::string_view name) {
    Scheduler::Stop(*this, name);
}

void Component::StopAllRoutines() {
    // No name at all, rather than an empty one, because the empty name is what unnamed routines
    // are started with.
    Scheduler::Stop(*this, std::nullopt);
}

void Component::Invoke(std::string_view operation, double seconds) {
    // Looked up now, so that an unknown name fails at the caller and not when the delay has
    // passed.
    const OperationInfo* found = type->FindOperation(operation);
    if (!found) throw Fault(fmt::format("{} has no operation \"{}\"", type->name, operation));
    Scheduler::Delay(*this, *found, seconds);
}

void Component::CancelInvoke(std::string_view operation) {
    Scheduler::CancelDelayed(*this, operation);
}

}  // namespace engine
