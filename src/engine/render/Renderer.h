#pragma once

#include "engine/render/Picture.h"

namespace engine {

class Object;
class Sprite;

/// Draws the world in the current window.
namespace Renderer {

struct Stats {
    int drawCalls = 0, graphics = 0, triangles = 0;
    /// The share of the window's frame painted anew: 0 when nothing changed, 1 for all of it.
    float painted = 0;
    /// Its front was laid over its backdrop from a layer of its own (see `FrontLayer`).
    bool isLayered = false;
};

/// Paints over the last frame drawn what has changed since, or the whole frame, for `Window::Present` to
/// show. Answers false when nothing had changed, and there is nothing new to show.
bool Draw(bool whole = false);
/// The next frame is shown even if nothing has changed: the window lost what it showed.
void ShowAgain();
/// What the window shows: the last frame drawn, at its size there.
Picture Shown();
/// The frame as it stands, painted whole in an image of its own, as `Shown` gives it: to check the frame that
/// `Draw` painted in part against. What the window keeps, and what is known of it, stay as they were.
Picture DrawApart();
/// Does all the work of a frame but the painting. Until the window has painted, that needs no graphics
/// device, and decodes no picture.
void Rehearse();
/// The interface as it stands now, at the size that it has in the window.
Picture Capture();
/// Of the last frame drawn, rehearsed or captured.
Stats LastStats();

/// Has the pictures of an object loaded over the next frames, so that they cost nothing when they first show:
/// all that would be drawn if it were active, seen or not. Does nothing in a window that has not painted yet.
void Preload(Object& object);
/// Has a sprite that no object shows yet loaded at once, at the detail of its own size in the interface, for
/// a frame that a cover hides. Drawn much larger, it is loaded again.
void Load(const Sprite& sprite);
/// The object's place among the roots, from its `Canvas` or `SortingGroup`.
int RootOrder(const Object& root);

}  // namespace Renderer
}  // namespace engine
