#pragma once

#include <functional>

#include "engine/ui/Control.h"

namespace engine {

/// An object of a canvas as the player meets it, in world units.
struct Placed {
    Object* object = nullptr;
    Affine toWorld;
    Rect clip = screenRect;
    float opacity = 1;
    bool isInteractable = true;
    bool takesPointer = true;

    Rect VisibleRect() const { return toWorld.Bounds(object->LocalRect()).Intersection(clip); }
    bool Contains(Vec2 point) const;
};

/// Visits the objects of the canvases in drawing order, but for those that are inactive, not drawn or wholly
/// transparent.
void WalkInterface(const std::function<void(const Placed&)>& visit);

/// Whether the walk would visit the object: it is active, and neither it nor a canvas or group around it is
/// switched off, wholly transparent or flattened to nothing.
bool IsShown(const Object& object);

/// The topmost object that stops the pointer there: a control, or a graphic that is a raycast target. Empty
/// when there is none, or when it lies in a group that is not interactable.
Ref<Object> HitTest(Vec2 point);

/// The innermost usable control of the object or its ancestors that `accepts`.
Ref<Control> FindControl(Ref<Object> hit, const std::function<bool(Control&)>& accepts);

}  // namespace engine
