#pragma once

#include "engine/render/Window.h"
#include "engine/scene/World.h"

namespace engine {

/// The window, the devices and the frame that ties the engine's parts together. Whoever owns it feeds it
/// input and time: `RunMainLoop` for a player, or a test driver.
class Engine {
public:
    explicit Engine(WindowOptions options);
    /// Loses focus, pauses and quits.
    ~Engine();

    Window& GetWindow() { return window; }

    /// One frame, of no duration while the app is in the background. It is drawn only when something has
    /// asked, the window can be seen and something there looks different; the answer says what it was drawn
    /// for. An offscreen window draws nothing by itself: the answer says what it was asked for, and its owner
    /// paints it or not.
    Redraw Step(double seconds);

    /// Points are in interface pixels from the centre, y up.
    void PointerDown(Vec2 point);
    void PointerMove(Vec2 point);
    void PointerUp(Vec2 point);
    void Wheel(Vec2 notches);

    /// Losing focus and pausing, or the reverse.
    void SetInBackground(bool background);
    bool IsInBackground() const { return isInBackground; }

private:
    Redraw EndFrame(Redraw answer);

    Window window;
    std::string shownScreen;
    bool isInBackground = false;
};

}  // namespace engine
