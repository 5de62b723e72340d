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
    explicit IdleMotion(bool applies = true);
    IdleMotion(const IdleMotion&) = delete;
    IdleMotion& operator=(const IdleMotion&) = delete;
    ~IdleMotion();

private:
    bool applies;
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
