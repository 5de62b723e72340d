#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// An object anywhere in the loaded screens, by name ("Talk") or by path from such an object
/// ("Canvas/Panel"). Inactive objects are found too, but an active one is preferred.
Ref<Object> Find(std::string_view path);

/// Asks for the next frame to be drawn. Whatever changes what is seen calls this.
void RequestRedraw();

/// While one lasts, what asks for a redraw is motion that goes on by itself while the player reads:
/// breathing, blinking, drifting. Frames that only such motion asks for are drawn at a lower rate than those
/// of what the player started, such as a reveal, a transition or a drag.
class IdleMotion {
public:
    /// Idle motion moves in quick steps, or in slow ones where nothing in it changes quickly: a slow step is
    /// every other quick one.
    enum class Pace { quick, slow };
    /// The time between two quick steps, and between two slow ones.
    static constexpr int quickStepsInSlowStep = 2;
    static constexpr double stepSeconds = 0.05, slowStepSeconds = quickStepsInSlowStep * stepSeconds;

    explicit IdleMotion(bool applies = true);
    IdleMotion(const IdleMotion&) = delete;
    IdleMotion& operator=(const IdleMotion&) = delete;
    ~IdleMotion();

    /// Whether idle motion moves in this frame. It moves at its own rate even among frames drawn at the full
    /// one, so that where only it changes is painted less often.
    static bool IsStepDue(Pace pace = Pace::quick);
    /// Tells what trails the object's pose, such as hair or a glide, that the pose moved in this frame by
    /// more than idle motion, so that it follows at once.
    static void Lead(const Object& object);
    /// Whether the object, or one above it, was led in this frame.
    static bool IsLed(const Object& object);

private:
    bool applies;
};

/// The time of something that moves as idle motion does, unless what leads it moves otherwise: then it keeps
/// up with every frame for a moment, as a glide from one pose to another should.
class IdleClock {
public:
    /// Adds the frame's time, and answers the time to move by now: what was added since the last step when
    /// it steps, and nothing when it waits. It steps slowly, unless `isQuick` tells that what moves it moved
    /// between two slow steps.
    float Take(bool isLed, bool isQuick = false);
    /// Whether it steps in every frame, since what leads it moved lately.
    bool IsLed() const;

private:
    float waited = 0;
    double ledUntil = -1, quickUntil = -1;
};

/// What a frame is drawn for.
enum class Redraw { none, idleMotion, attended };

/// Everything that is loaded, and its frames.
namespace World {

/// The root objects, in the order in which they came.
std::vector<Ref<Object>> Roots();

/// A frame up to its drawing: starts, updates, routines and delayed calls, animation, late updates.
void Update(double realSeconds);
/// The rest of it: end-of-frame routines, destruction, screen loads.
void EndFrame();
/// Whether anything asked to be drawn since the last call, and whether anything but idle motion did.
Redraw TakeRedrawRequest();

void SetFocused(bool focused);
void SetPaused(bool paused);
/// Tells every component that the app ends, and destroys everything.
void Quit();

}  // namespace World

/// The components of a kind in the loaded screens, inactive ones included.
template <class T>
std::vector<Ref<T>> FindComponents() {
    std::vector<Ref<T>> found;
    for (const Ref<Object>& root : World::Roots()) {
        for (Ref<T>& component : root->GetComponentsInChildren<T>()) found.push_back(std::move(component));
    }
    return found;
}

/// The first of them, preferring one on an active object.
template <class T>
Ref<T> FindComponent() {
    const std::vector<Ref<T>> found = FindComponents<T>();
    for (const Ref<T>& component : found) {
        if (component->Owner().IsActive()) return component;
    }
    return found.empty() ? Ref<T>() : found.front();
}

/// A component of the object that `Find` gives for the path; empty when either is missing.
template <class T>
Ref<T> FindComponent(std::string_view path) {
    const Ref<Object> object = Find(path);
    return object ? object->GetComponent<T>() : Ref<T>();
}

}  // namespace engine
