/*
 * Drives a controller on one object through a state machine, which advances time and yields
 * events, and a rig, which puts the layers' pose on the object. Enabling binds the rig and shows
 * the first pose; each frame then alternates between showing the pose and sending the next event.
 * Since an event can replace the controller or disable the animator, a shared counter tells the
 * frame loop to stop, and local shared pointers keep the objects in use alive until it does.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/anim/Rig.h"
#include "engine/anim/StateMachine.h"
#include "engine/core/Fault.h"

namespace engine {
namespace {

// Every owned component with the operation must accept the value. `isOptional` excuses only a
// missing operation, not a missing value.
void CheckEvent(const AnimationEvent& event, Object& object) {
    bool isKnown = event.isOptional;
    for (const auto& component : object.OwnedComponents()) {
        const OperationInfo* operation = component->GetType().FindOperation(event.operation);
        if (!operation) continue;
        isKnown = true;
        if (!operation->readArgument) continue;
        if (!event.value) event.place.Fail(fmt::format("{} needs a value", event.operation));
        // Run only so that an unsuitable value fails now; the result is dropped.
        operation->readArgument(Authored(*event.value, &object));
    }
    if (!isKnown)
        event.place.Fail(
            fmt::format("no component of {} has an operation {}", object.Path(), event.operation));
}

}  // namespace

ENGINE_COMPONENT(Animator);

void Animator::Performance::Begin(Asset<AnimatorController> played) {
    // An empty controller stands in for none, so `machine` and `rig` are never null and callers
    // need no test.
    controller = played ? std::move(played) : std::make_shared<AnimatorController>();
    machine = std::make_shared<StateMachine>(controller);
    rig = std::make_shared<Rig>(controller);
    isChecked = false;
}

void ReadValue(Animator::Performance& performance, const Authored& authored) {
    Asset<AnimatorController> controller;
    ReadValue(controller, authored);
    performance.Begin(std::move(controller));
}

void CopyValue(Animator::Performance& copy, const Animator::Performance& original, const CloneMap& clones) {
    // Gives the copy a machine and rig of its own, at their start and not yet checked; otherwise
    // both animators would share one state. The rig's contents are then copied and moved on to the
    // clones.
    copy.Begin(original.controller);
    *copy.rig = *original.rig;
    copy.rig->Follow(clones);
}

Animator::Animator() {
    performance.Begin(nullptr);
}

void Animator::Describe(Type<Animator>& type) {
    type.Field("controller", &Animator::performance)
        .Field("speed", &Animator::speed)
        .Operation("SetSpeed", &Animator::SetSpeed)
        .Operation("SetTrigger", &Animator::SetTrigger)
        .Operation("ResetTrigger", &Animator::ResetTrigger)
        .Operation("Play", &Animator::Play);
}

void Animator::SetController(Asset<AnimatorController> controller) {
    // Must change before the machine is replaced during an event, so that `Animate` does not go on
    // with the old one.
    ++interruptions;
    performance.Begin(std::move(controller));
    if (IsRunning()) OnEnable();
}

void Animator::Check() const {
    for (const AnimationChannel& channel : performance.controller->channels) {
        // The found property is thrown away; only whether it exists matters here.
        if (channel.isOptional || AnimatedProperty::Find(channel, Owner())) continue;
        channel.place.Fail(
            fmt::format("{} has no \"{}\" with the property of this track", Owner().Path(), channel.path));
    }
    for (const AnimationLayer& layer : performance.controller->layers) {
        for (const AnimationState& state : layer.states) {
            for (const AnimationEvent& event : state.events) CheckEvent(event, Owner());
        }
    }
}

int Animator::GetInteger(std::string_view name) const {
    return performance.machine->Parameters().Get(name);
}

void Animator::SetInteger(std::string_view name, int value) {
    performance.machine->SetParameter(name, value);
}

float Animator::GetLayerWeight(std::string_view layer) const {
    const LayerPlayer* found = performance.machine->FindLayer(layer);
    // An unknown layer reads as weight 0.
    return found ? found->Weight() : 0;
}

void Animator::SetLayerWeight(std::string_view layer, float weight) {
    if (LayerPlayer* found = performance.machine->FindLayer(layer)) found->SetWeight(weight);
}

std::string_view Animator::CurrentState(std::string_view layer) const {
    const std::vector<LayerPlayer>& layers = performance.machine->Layers();
    const LayerPlayer* found =
        layer.empty() && !layers.empty() ? &layers.front() : performance.machine->FindLayer(layer);
    return found ? found->State().name : std::string_view();
}

void Animator::Play(std::string_view state) {
    if (!performance.machine->Play(state))
        throw Fault(fmt::format("the animator of {} has no state \"{}\"", Owner().Path(), state));
}

void Animator::OnEnable() {
    // Holds the machine and rig alive should `SetController` replace them during these calls.
    const Performance shown = performance;
    shown.rig->Bind(Owner());
    shown.rig->Show(shown.machine->Layers());
    // The flag is set before `Check` runs, so a controller that throws is not checked again at the
    // next enabling.
    if (!std::exchange(performance.isChecked, true)) Check();
}

void Animator::Animate() {
    const int interruptionsBefore = interruptions;
    const auto goesOn = [&] { return interruptions == interruptionsBefore && IsAlive(); };
    // Keeps the machine, and the event it returned, usable if a message replaces the controller.
    const std::shared_ptr<StateMachine> machine = performance.machine;
    // A negative speed counts as 0: the animation stands still rather than running backwards.
    machine->BeginFrame(static_cast<double>(Time::Delta()) * std::max(speed, 0.f));
    while (goesOn()) {
        const AnimationEvent* event = machine->NextEvent();
        // An event sees the pose of its own moment, and what it sets is not overwritten by an older one.
        if (const Redraw moved = machine->TakeMoved(); moved != Redraw::none) {
            const IdleMotion idle(moved == Redraw::idleMotion);
            const bool wrote = std::shared_ptr(performance.rig)->Show(machine->Layers());
            if (wrote && moved == Redraw::attended) IdleMotion::Lead(Owner());
        }
        // Without an event the frame is done, and its final pose has just been shown. Showing may
        // also have ended this component, so that is tested before `Owner` is used.
        if (!event || !IsAlive()) return;
        Owner().SendMessage(event->operation, event->value ? Argument(event->value->value) : Argument());
    }
}

void Animator::OnDisable() {
    ++interruptions;
    // Disabling just the component keeps its states and parameters; they are reset only when the
    // object is inactive.
    if (!Owner().IsActive()) performance.machine->Reset();
}

}  // namespace engine
