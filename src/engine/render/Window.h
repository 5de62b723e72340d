#pragma once

#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/Picture.h"

struct SDL_Window;

namespace engine {

class Painter;
class PartialShow;

struct WindowOptions {
    std::string title;
    /// In points; when zero, as large as suits the display.
    int width = 0, height = 0;
    /// Needs no display, and makes its graphics context only when something is first painted.
    bool offscreen = false;
};

/// The app's one window, with its graphics context. The interface fills as much of it as its proportions
/// allow.
class Window {
public:
    /// With no display this is a `Fault` of one line.
    explicit Window(WindowOptions options);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    /// The open window; when there is none, an offscreen one.
    static Window& Current();
    /// Tells one graphics context from the next; zero when there is none.
    static int ContextNumber();

    /// In pixels.
    glm::ivec2 Size() const;
    void Resize(int width, int height);
    /// Where the interface is, in pixels.
    PixelRect Viewport() const;
    /// The window's pixels to one interface pixel.
    float Density() const;
    /// From a point of the window, as pointer events give it, to interface pixels from the centre with y up.
    Vec2 ToInterface(Vec2 windowPoint) const;
    /// The same for a touch, which comes as fractions of the window.
    Vec2 FractionToInterface(Vec2 fraction) const;

    bool IsOffscreen() const { return options.offscreen; }
    bool IsHidden() const;
    /// Whether `Present` was promised to wait for the display.
    bool HasVsync() const { return hasVsync; }
    /// Puts on the screen what the painter changed in the window.
    void Present();
    void SetKeepAwake(bool awake);
    bool KeepsAwake() const { return keepsAwake; }

    /// Makes the graphics context when there is none yet.
    Painter& GetPainter();

private:
    void Open();
    void Close();
    [[noreturn]] void Fail(const std::string& what);

    WindowOptions options;
    SDL_Window* handle = nullptr;
    void* context = nullptr;
    std::unique_ptr<Painter> painter;
    std::unique_ptr<PartialShow> partialShow;
    bool hasVsync = false;
    bool keepsAwake = false;
};

}  // namespace engine
