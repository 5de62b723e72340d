/*
 * Keeps the started routines and delayed calls, and runs those whose wait is over in list order.
 * Ending one clears its owner, while the entry stays in its vector until Sweep, so indexes hold
 * during a pass.
 */
#include "engine/scene/Scheduler.h"

#include <memory>
#include <vector>

#include "engine/scene/Guard.h"

namespace engine::Scheduler {
namespace {

/// Both kinds of job end by losing their owner.
struct RunningRoutine {
    Ref<Component> owner;
    std::string name;
    Routine routine;
};

struct DelayedCall {
    Ref<Component> owner;
    const OperationInfo* operation;
    Wait wait;
};

auto& routines = *new std::vector<std::unique_ptr<RunningRoutine>>;
auto& delayedCalls = *new std::vector<DelayedCall>;

bool IsOver(const Wait& wait) {
    // Absorbs the error of summed frame times: a wait until 2.0 is over at 1.9999995.
    constexpr double rounding = 1e-6;
    if (wait.kind == Wait::Kind::EndOfFrame || wait.since == Time::Frame()) return false;
    return (wait.kind == Wait::Kind::GameTime ? Time::Now() : Time::RealNow()) + rounding >= wait.until;
}

void Step(RunningRoutine& running) {
    // Stays true unless the step returns, so a routine that throws counts as ended.
    bool hasEnded = true;
    Guard(*running.owner, [&] { hasEnded = running.routine.Step(); });
    if (hasEnded) running.owner = nullptr;
}

void StepThose(bool (*isReady)(const Wait&)) {
    // The count is taken first, so routines started during the pass are not stepped by it. They
    // may still make the vector grow, which leaves `running` valid because each entry is allocated
    // on its own.
    for (std::size_t i = 0, count = routines.size(); i < count; ++i) {
        RunningRoutine& running = *routines[i];
        if (running.owner && isReady(running.routine.Waiting())) Step(running);
    }
}

}  // namespace

void Start(Component& owner, std::string name, Routine routine) {
    routines.push_back(std::make_unique<RunningRoutine>(&owner, std::move(name), std::move(routine)));
    // The first stretch runs right here, inside the call that starts the routine, up to its first
    // wait.
    Step(*routines.back());
}

void Stop(const Component& owner, std::optional<std::string_view> name) {
    for (const auto& running : routines) {
        if (running->owner == &owner && (!name || running->name == *name)) running->owner = nullptr;
    }
}

void StopOnInactiveObjects() {
    for (const auto& running : routines) {
        if (running->owner && !running->owner->Owner().IsActive()) running->owner = nullptr;
    }
}

void Delay(Component& owner, const OperationInfo& operation, double seconds) {
    delayedCalls.push_back({&owner, &operation, Seconds(seconds)});
}

void CancelDelayed(const Component& owner, std::string_view operation) {
    for (DelayedCall& call : delayedCalls) {
        if (call.owner == &owner && call.operation->name == operation) call.owner = nullptr;
    }
}

void RunDue() {
    StepThose(IsOver);
    for (std::size_t i = 0, count = delayedCalls.size(); i < count; ++i) {
        if (!delayedCalls[i].owner || !IsOver(delayedCalls[i].wait)) continue;
        // Taken out before the call, since the operation may delay another one and so move the
        // vector's entries. The slot left behind has no owner, so the call cannot run twice and
        // Sweep removes it.
        const DelayedCall call = std::exchange(delayedCalls[i], {});
        Guard(*call.owner, [&] { call.operation->call(*call.owner, {}); });
    }
}

void RunEndOfFrame() {
    StepThose([](const Wait& wait) { return wait.kind == Wait::Kind::EndOfFrame; });
}

void Sweep() {
    std::erase_if(routines, [](const auto& running) { return !running->owner; });
    std::erase_if(delayedCalls, [](const DelayedCall& call) { return !call.owner; });
}

}  // namespace engine::Scheduler
