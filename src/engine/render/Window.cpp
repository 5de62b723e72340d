#include "engine/render/Window.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/render/Painter.h"
#include "engine/render/PartialShow.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr glm::ivec2 usualSize{540, 960}, leastSize{180, 320};
/// Where there is no graphics device, the software driver paints on a thread for each core unless told
/// otherwise. Past a few, the threads spend more time on sharing out the pixels than they save, and a frame
/// is ready no sooner.
constexpr const char* softwarePaintingThreads = "3";

Window* current = nullptr;
/// Stands in where nobody opens a window. It is left to the system at exit, when the driver may be gone.
Window* standIn = nullptr;
int contextNumber = 0, contextsMade = 0;

glm::ivec2 SizeForDisplay() {
    SDL_Rect display;
    if (SDL_GetDisplayUsableBounds(0, &display) != 0) return usualSize;
    const int sixteenths = std::clamp(display.h * 9 / 10, leastSize.y, 1280) / 16;
    return {sixteenths * 9, sixteenths * 16};
}

/// Asked before SDL is, whose search would print complaints of its own.
bool CouldHaveDisplay() {
    const auto names = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"};
    return std::string_view(SDL_GetPlatform()) != "Linux" || std::ranges::any_of(names, SDL_getenv);
}

/// With no display, SDL falls back on a driver that shows nothing.
bool ShowsNothingUnasked() {
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    return (driver == "offscreen" || driver == "dummy") && !SDL_getenv("SDL_VIDEODRIVER");
}

}  // namespace

Window::Window(WindowOptions windowOptions) : options(std::move(windowOptions)) {
    delete std::exchange(standIn, nullptr);
    if (current) throw Fault("A window is open already");
    if (!options.offscreen) {
        Open();
    } else if (options.width <= 0 || options.height <= 0) {
        Resize(usualSize.x, usualSize.y);
    }
    current = this;
}

Window::~Window() {
    Close();
    current = nullptr;
}

Window& Window::Current() {
    if (!current) standIn = new Window({"", 0, 0, true});
    return *current;
}

int Window::ContextNumber() {
    return contextNumber;
}

void Window::Open() {
    if (options.offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // A number that the player has set stands.
    SDL_setenv("LP_NUM_THREADS", softwarePaintingThreads, 0);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, keepsAwake ? "0" : "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    const bool hasVideo = (options.offscreen || CouldHaveDisplay()) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!hasVideo || (!options.offscreen && ShowsNothingUnasked())) {
        Close();
        throw Fault("There is no display to open a window on");
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }

    const bool isSized = options.width > 0 && options.height > 0;
    const glm::ivec2 size = isSized ? glm::ivec2(options.width, options.height) : SizeForDisplay();
    handle = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                              size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!handle) Fail("The window cannot be opened");
    SDL_SetWindowMinimumSize(handle, std::min(size.x, leastSize.x), std::min(size.y, leastSize.y));
    context = SDL_GL_CreateContext(handle);
    if (!context) Fail("OpenGL ES 3 is not available");
    hasVsync = !options.offscreen && SDL_GL_SetSwapInterval(1) == 0;
    contextNumber = ++contextsMade;
    // Where a swap would not wait for the display either, a frame shows only what changed in it.
    if (!hasVsync && !options.offscreen) partialShow = PartialShow::Find();
    painter = std::make_unique<Painter>(partialShow ? Painter::Keeping::InWindow : Painter::Keeping::InImage);
}

void Window::Close() {
    contextNumber = 0;
    painter.reset();
    partialShow.reset();
    if (context) SDL_GL_DeleteContext(std::exchange(context, nullptr));
    if (handle) SDL_DestroyWindow(std::exchange(handle, nullptr));
    if (SDL_WasInit(SDL_INIT_VIDEO)) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::Fail(const std::string& what) {
    const std::string message = fmt::format("{}: {}", what, SDL_GetError());
    Close();
    throw Fault(message);
}

Painter& Window::GetPainter() {
    if (!painter) Open();
    return *painter;
}

glm::ivec2 Window::Size() const {
    glm::ivec2 size{options.width, options.height};
    if (!options.offscreen) SDL_GL_GetDrawableSize(handle, &size.x, &size.y);
    return glm::max(size, 1);
}

void Window::Resize(int width, int height) {
    options.width = width;
    options.height = height;
    if (handle) SDL_SetWindowSize(handle, width, height);
    RequestRedraw();
}

float Window::Density() const {
    const Vec2 fit = Vec2(Size()) / interfaceSize;
    return std::min(fit.x, fit.y);
}

PixelRect Window::Viewport() const {
    const glm::ivec2 size = glm::max(glm::ivec2(glm::round(interfaceSize * Density())), 1);
    const glm::ivec2 margin = (Size() - size) / 2;
    return {margin.x, margin.y, size.x, size.y};
}

Vec2 Window::ToInterface(Vec2 windowPoint) const {
    glm::ivec2 points = Size();
    if (!options.offscreen) SDL_GetWindowSize(handle, &points.x, &points.y);
    return FractionToInterface(windowPoint / Vec2(points));
}

Vec2 Window::FractionToInterface(Vec2 fraction) const {
    return Vec2(fraction.x - 0.5f, 0.5f - fraction.y) * Vec2(Size()) / Density();
}

bool Window::IsHidden() const {
    return !options.offscreen && (SDL_GetWindowFlags(handle) & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void Window::Present() {
    if (partialShow && partialShow->Show(Size(), painter->Changed())) return;
    if (handle) SDL_GL_SwapWindow(handle);
    if (!partialShow) return;
    // At first, and once resized, the window is shown whole by a swap, and what it kept is painted again.
    partialShow->Ready(Size());
    painter->ForgetWindow();
    RequestRedraw();
}

void Window::SetKeepAwake(bool awake) {
    keepsAwake = awake;
    if (handle) (awake ? SDL_DisableScreenSaver : SDL_EnableScreenSaver)();
}

}  // namespace engine
