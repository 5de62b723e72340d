#pragma once

#include <vector>

#include "engine/anim/ParameterValues.h"
#include "engine/scene/World.h"

namespace engine {

/// Walks one layer through time, stopping at every event and every end of a state on the way.
class LayerPlayer {
public:
    /// A state that shows: the current one, or one that it is fading from.
    struct Showing {
        const AnimationState* state;
        double time = 0;
        double fadeLength = 0, faded = 0;

        /// How far it covers the states before it.
        float Cover() const { return faded < fadeLength ? static_cast<float>(faded / fadeLength) : 1; }
    };

    explicit LayerPlayer(const AnimationLayer& layer);

    const AnimationLayer& Layer() const { return *layer; }
    const AnimationState& State() const { return *showing.back().state; }
    /// From the oldest to the current.
    const std::vector<Showing>& Shown() const { return showing; }
    float Weight() const { return weight; }
    void SetWeight(float value);

    void Enter(int state, float fade = 0);
    void Reset();
    /// A parameter was set, so a transition may be open.
    void Wake() { isResting = false; }

    /// Gives the layer the time of a frame, which `NextEvent` spends. A state that goes round by itself keeps
    /// it until a step of idle motion at its pace is due.
    void BeginFrame(double seconds);
    /// Goes on to the next event of the frame, or to the frame's end and answers null.
    const AnimationEvent* NextEvent(ParameterValues& parameters);
    /// Whether the layer's share of the pose may have changed since the last call: only by a looping state
    /// going on, which is idle motion, or otherwise.
    Redraw TakeMoved();

private:
    const AnimationEvent* TakeDueEvent();
    bool TakeTransition(ParameterValues& parameters);
    bool IsAtEnd() const { return showing.back().time >= State().length; }
    bool GoesRound() const { return showing.size() == 1 && State().loops; }
    bool PassTime();

    const AnimationLayer* layer;
    float weight;
    std::vector<Showing> showing;
    std::size_t nextEvent = 0;
    double timeLeft = 0, timeWaiting = 0;
    /// The states entered since time last passed. Counting them breaks a circle of instant transitions.
    std::size_t instantEntries = 0;
    bool isResting = false;
    Redraw moved = Redraw::attended;
};

}  // namespace engine
