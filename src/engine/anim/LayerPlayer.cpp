/*
 * Splits the time of a frame at the events, transitions and loop ends of one layer, so that even a
 * long frame meets them in order. BeginFrame hands out the time, and repeated calls of NextEvent
 * spend it piece by piece, with all progress kept in members between the calls. Enter appends to
 * the list of showing states and PassTime drops those at its front that are fully covered, so the
 * first entry has a cover of 1.
 */
#include "engine/anim/LayerPlayer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

/// Frames that add up to a moment but for rounding reach it.
constexpr double rounding = 1e-6;

}  // namespace

LayerPlayer::LayerPlayer(const AnimationLayer& layer) : layer(&layer), weight(layer.weight) {
    Reset();
}

void LayerPlayer::SetWeight(float value) {
    if (std::exchange(weight, std::clamp(value, 0.f, 1.f)) == weight) return;
    moved = Redraw::attended;
    Wake();
}

void LayerPlayer::Enter(int state, float fade) {
    // Without a fade, or in a layer of no weight, there is nothing to fade from. An entry that
    // comes first gets a fade length of 0, which Cover counts as full. What is left in timeLeft
    // stays, so the new state goes on with the rest of the frame.
    if (fade <= 0 || weight <= 0) showing.clear();
    showing.push_back({.state = &layer->states[state], .fadeLength = showing.empty() ? 0 : fade});
    nextEvent = 0;
    // What a loop was owed does not belong to the state after it.
    timeWaiting = 0;
    ++instantEntries;
    if (weight > 0) moved = Redraw::attended;
    Wake();
}

void LayerPlayer::Reset() {
    Enter(0);
    // Drops what was left of the frame and the entry that Enter has just counted.
    BeginFrame(0);
}

void LayerPlayer::BeginFrame(double seconds) {
    timeWaiting = weight > 0 ? timeWaiting + seconds : 0;
    const auto pace = State().changesSlowly ? IdleMotion::Pace::slow : IdleMotion::Pace::quick;
    const bool waits = GoesRound() && !IdleMotion::IsStepDue(pace);
    // A waiting loop saves its time up: three frames of 0.016 s are spent as one of 0.048 s once a
    // step is due.
    timeLeft = waits ? 0 : std::exchange(timeWaiting, 0);
    instantEntries = 0;
}

const AnimationEvent* LayerPlayer::NextEvent(ParameterValues& parameters) {
    while (!isResting && instantEntries <= layer->states.size() + 1) {
        // Events go first, so that one at the very end of a state still fires before a transition
        // leaves it or the loop starts again.
        if (const AnimationEvent* event = TakeDueEvent()) return event;
        if (TakeTransition(parameters)) continue;
        if (IsAtEnd() && State().loops) {
            showing.back().time = 0;
            nextEvent = 0;
            continue;
        }
        // A resting layer does nothing until Wake. A state at its end must go on while older ones
        // still show, or the fade would stop halfway.
        isResting = weight <= 0 || (IsAtEnd() && showing.size() == 1);
        if (isResting || !PassTime()) break;
    }
    return nullptr;
}

Redraw LayerPlayer::TakeMoved() {
    return std::exchange(moved, Redraw::none);
}

const AnimationEvent* LayerPlayer::TakeDueEvent() {
    const std::vector<AnimationEvent>& events = State().events;
    const bool isDue =
        weight > 0 && nextEvent < events.size() && events[nextEvent].time <= showing.back().time;
    return isDue ? &events[nextEvent++] : nullptr;
}

bool LayerPlayer::TakeTransition(ParameterValues& parameters) {
    const auto take = [&](const AnimationTransition& transition) {
        if ((transition.waitsForEnd && !IsAtEnd()) || !parameters.Allow(transition, *layer)) return false;
        parameters.UseTriggers(transition, *layer);
        Enter(transition.to, transition.fade);
        return true;
    };
    for (const AnimationTransition& transition : layer->fromAnyState) {
        // A condition that stays true would hold its own state at the start for ever.
        const bool sticks =
            &layer->states[transition.to] == &State() && !transition.usesTrigger && !transition.waitsForEnd;
        if (!sticks && take(transition)) return true;
    }
    // This stops at the first transition taken. The list belongs to the layer's data, so it
    // outlives the entry that Enter may clear.
    return std::ranges::any_of(State().transitions, take);
}

bool LayerPlayer::PassTime() {
    if (timeLeft <= 0) return false;
    Showing& current = showing.back();
    const std::vector<AnimationEvent>& events = State().events;
    // With the next event at 0.5, the time at 0.4 and 0.25 left, the step is 0.1, and 0.15 remains
    // for the next round.
    const double stop = nextEvent < events.size() ? events[nextEvent].time : State().length;
    const bool reachesStop = !IsAtEnd() && current.time + timeLeft + rounding >= stop;
    const double step = reachesStop ? stop - current.time : timeLeft;

    for (Showing& shown : showing) {
        const double length = shown.state->length;
        const bool wraps = shown.state->loops && &shown != &current;
        shown.time = wraps ? std::fmod(shown.time + step, length) : std::min(shown.time + step, length);
        shown.faded += step;
    }
    // The sum may miss the stop by a rounding error, but TakeDueEvent and IsAtEnd compare without
    // tolerance.
    if (reachesStop) current.time = stop;
    while (showing.size() > 1 && showing[1].Cover() >= 1) showing.erase(showing.begin());
    timeLeft -= step;
    instantEntries = 0;
    moved = std::max(moved, GoesRound() ? Redraw::idleMotion : Redraw::attended);
    return true;
}

}  // namespace engine
