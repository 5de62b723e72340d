/*
 * Runs the layers of one controller in their order over a shared set of parameters. Each frame
 * needs BeginFrame first, then NextEvent until it answers null; TakeMoved then tells how much the
 * pose may have changed.
 */
#include "engine/anim/StateMachine.h"

namespace engine {

StateMachine::StateMachine(Asset<AnimatorController> played)
    : controller(std::move(played)),
      parameters(controller->parameters),
      layers(controller->layers.begin(), controller->layers.end()) {}

void StateMachine::SetParameter(std::string_view name, int value) {
    parameters.Set(name, value);
    // A resting layer would not look at its transitions again.
    for (LayerPlayer& layer : layers) layer.Wake();
}

LayerPlayer* StateMachine::FindLayer(std::string_view name) {
    const auto index = IndexOfName(controller->layers, name);
    return index ? &layers[*index] : nullptr;
}

bool StateMachine::Play(std::string_view state) {
    for (LayerPlayer& layer : layers) {
        if (const auto index = IndexOfName(layer.Layer().states, state)) {
            // Only the first layer that has the state enters it, and without a fade.
            layer.Enter(*index);
            return true;
        }
    }
    return false;
}

void StateMachine::Reset() {
    parameters.Reset();
    for (LayerPlayer& layer : layers) layer.Reset();
}

void StateMachine::BeginFrame(double seconds) {
    // By now every layer has had its turn with the triggers of the last frame.
    parameters.ClearUsedTriggers();
    for (LayerPlayer& layer : layers) layer.BeginFrame(seconds);
    nextLayer = 0;
}

const AnimationEvent* StateMachine::NextEvent() {
    for (; nextLayer < layers.size(); ++nextLayer) {
        // The index stays on a layer that gives an event, so the next call resumes there.
        if (const AnimationEvent* event = layers[nextLayer].NextEvent(parameters)) return event;
    }
    return nullptr;
}

Redraw StateMachine::TakeMoved() {
    Redraw moved = Redraw::none;
    // Each layer must be asked, as asking also clears its mark.
    for (LayerPlayer& layer : layers) moved = std::max(moved, layer.TakeMoved());
    return moved;
}

}  // namespace engine
