#include "engine/MainLoop.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <thread>

#include <SDL.h>
#include <fmt/format.h>

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/device/Application.h"
#include "engine/device/Clipboard.h"
#include "engine/device/Keys.h"
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "engine/ui/TextInput.h"

namespace engine {
namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr std::chrono::microseconds frameTime = 16667us, stillFrameTime = 50ms, backgroundFrameTime = 100ms;
constexpr auto idleFrameTime =
    std::chrono::round<std::chrono::microseconds>(std::chrono::duration<double>(IdleMotion::stepSeconds));
/// A screen that has not changed for this long is still, and is looked at less often.
constexpr auto stillAfter = 1s;
/// The full rate lasts this long after input, for what answers it (a pose that glides, a panel that opens),
/// and this long after a frame that was not only idle motion, which bridges the steps of a reveal.
constexpr auto inputHolds = 500ms, motionHolds = 50ms;
/// How often the log is told how many frames were drawn.
constexpr auto frameCountEvery = 1s;
/// A longer frame is a hitch, which the game does not try to catch up with.
constexpr double longestStep = 0.1;

volatile std::sig_atomic_t wasSignalled = 0;

void EditText(TextInput& input, const SDL_Keysym& key) {
    constexpr int wholeLine = 10000;
    switch (key.sym) {
        case SDLK_BACKSPACE:
            return input.Erase(-1);
        case SDLK_DELETE:
            return input.Erase(1);
        case SDLK_LEFT:
            return input.MoveCaret(-1);
        case SDLK_RIGHT:
            return input.MoveCaret(1);
        case SDLK_HOME:
            return input.MoveCaret(-wholeLine);
        case SDLK_END:
            return input.MoveCaret(wholeLine);
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return input.Submit();
        case SDLK_v:
            return key.mod & KMOD_CTRL ? input.Insert(Clipboard::Text()) : void();
    }
}

void HandleKey(const SDL_KeyboardEvent& event) {
    const bool isDown = event.state == SDL_PRESSED;
    Keys::Set(event.keysym.sym == SDLK_AC_BACK ? Keys::back : event.keysym.sym, isDown);
    if (isDown && TextInput::Focused()) EditText(*TextInput::Focused(), event.keysym);
}

/// SDL reports the first finger as the left button too, so this serves touch as well.
void HandleButton(Engine& engine, const SDL_MouseButtonEvent& event) {
    if (event.button != SDL_BUTTON_LEFT) return;
    const Vec2 point = engine.GetWindow().ToInterface({event.x, event.y});
    if (event.state == SDL_RELEASED) return engine.PointerUp(point);
    engine.SetInBackground(false);
    engine.PointerDown(point);
}

void HandleWindow(Engine& engine, const SDL_WindowEvent& event) {
    if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) engine.SetInBackground(false);
    if (event.event == SDL_WINDOWEVENT_FOCUS_LOST || event.event == SDL_WINDOWEVENT_MINIMIZED) {
        engine.SetInBackground(true);
    }
    // What the window showed may have been lost.
    if (event.event == SDL_WINDOWEVENT_EXPOSED) Renderer::ShowAgain();
    RequestRedraw();
}

void Handle(Engine& engine, const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            return Application::Quit();
        case SDL_WINDOWEVENT:
            return HandleWindow(engine, event.window);
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            return HandleButton(engine, event.button);
        case SDL_MOUSEMOTION:
            return engine.PointerMove(engine.GetWindow().ToInterface({event.motion.x, event.motion.y}));
        case SDL_MOUSEWHEEL:
            return engine.Wheel({event.wheel.preciseX, event.wheel.preciseY});
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return HandleKey(event.key);
        case SDL_TEXTINPUT:
            return TextInput::Focused() ? TextInput::Focused()->Insert(event.text.text) : void();
    }
}

/// Raises and lowers the device's keyboard or input method with the focus.
void FollowTextFocus() {
    const bool isTyping = static_cast<bool>(TextInput::Focused());
    if (isTyping != static_cast<bool>(SDL_IsTextInputActive()))
        isTyping ? SDL_StartTextInput() : SDL_StopTextInput();
}

/// Sleeps until then, or until an event arrives.
void AwaitEvent(Clock::time_point until) {
    const auto longest = std::chrono::ceil<std::chrono::milliseconds>(until - Clock::now());
    if (longest > 0ms) SDL_WaitEventTimeout(nullptr, static_cast<int>(longest.count()));
}

/// Tells the log, about once a second, how many frames were drawn; nothing while none are.
class FrameCount {
public:
    void Add(Clock::time_point now, bool drew) {
        drawn += drew;
        if (now - since < frameCountEvery) return;
        const double seconds = std::chrono::duration<double>(now - since).count();
        if (drawn > 0) Log::Info(fmt::format("Drew {} frames in {:.2f} s", drawn, seconds));
        since = now;
        drawn = 0;
    }

private:
    Clock::time_point since = Clock::now();
    int drawn = 0;
};

}  // namespace

void RunMainLoop(Engine& engine) {
    for (const int signal : {SIGTERM, SIGINT}) std::signal(signal, [](int) { wasSignalled = 1; });

    Clock::time_point last = Clock::now(), lastDrawn = last, lastInput = last, lastAttended = last;
    FrameCount frames;
    while (!wasSignalled && !Application::IsQuitting()) {
        const Clock::time_point start = Clock::now();
        for (SDL_Event event; SDL_PollEvent(&event); lastInput = start) Handle(engine, event);
        const double elapsed = std::chrono::duration<double>(start - std::exchange(last, start)).count();
        const Redraw drew = engine.Step(std::min(elapsed, longestStep));
        FollowTextFocus();

        frames.Add(start, drew != Redraw::none);
        if (drew != Redraw::none) lastDrawn = start;
        if (drew == Redraw::attended) lastAttended = start;
        if (engine.IsInBackground()) {
            AwaitEvent(Clock::now() + backgroundFrameTime);
        } else if (start - lastDrawn > stillAfter) {
            AwaitEvent(Clock::now() + stillFrameTime);
        } else if (start - lastInput > inputHolds && start - lastAttended > motionHolds) {
            AwaitEvent(start + idleFrameTime);
        }
        // A display that waits for its refresh paces the frames itself, but some only claim to.
        std::this_thread::sleep_until(start + frameTime -
                                      (drew != Redraw::none && engine.GetWindow().HasVsync() ? 1ms : 0ms));
    }
}

}  // namespace engine
