/*
 * Runs one frame of the app at a time and routes input and background changes to the parts
 * concerned. A frame updates the world, then the layout, then draws if that was requested and
 * possible, and finally clears the per-frame state. Pointer positions are stored in `Keys` in
 * interface units, and the event system is given them from there.
 */
#include "engine/Engine.h"

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/PlayerFile.h"
#include "engine/core/Preferences.h"
#include "engine/device/Keys.h"
#include "engine/device/Sensors.h"
#include "engine/net/Http.h"
#include "engine/render/Renderer.h"
#include "engine/render/SheetPage.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Layout.h"

namespace engine {

Engine::Engine(WindowOptions options) : window(std::move(options)) {
    // An offscreen window opens neither sound nor sensors.
    if (window.IsOffscreen()) return;
    AudioDevice::Open();
    Sensors::Open();
}

Engine::~Engine() {
    // Changes nothing if the app is already in the background. The preferences are saved after the
    // world has quit, so what is written while quitting is kept.
    SetInBackground(true);
    World::Quit();
    Preferences::Save();
    Sensors::Close();
    AudioDevice::Close();
}

Redraw Engine::Step(double seconds) {
    PlayerFile::KeepFolder();
    Http::Update();
    // In the background the world is still updated, but its time stands still.
    World::Update(isInBackground ? 0 : seconds);
    UpdateLayout();
    AudioDevice::Update();
    SheetPage::LoadAhead();
    // Taken after the update and layout, so it includes what they asked for.
    const Redraw request = World::TakeRedrawRequest();
    if (window.IsOffscreen()) return EndFrame(request);
    const bool canDraw = request != Redraw::none && !window.IsHidden();
    // The renderer is called only when drawing is possible, and its refusal turns the answer into
    // none, so nothing is presented.
    const Redraw draws = canDraw && Renderer::Draw() ? request : Redraw::none;
    if (draws != Redraw::none) {
        window.Present();
        if (std::exchange(shownScreen, Screens::Active().name) != Screens::Active().name) {
            Log::Info("Showing the screen " + shownScreen);
        }
    }
    return EndFrame(draws);
}

Redraw Engine::EndFrame(Redraw answer) {
    World::EndFrame();
    Keys::EndFrame();
    return answer;
}

void Engine::PointerDown(Vec2 point) {
    // Moving first makes the press land at the new point, even when no motion was reported before
    // it, as with a finger.
    PointerMove(point);
    Keys::Set(Keys::pointer, true);
    EventSystem::Press(Keys::PointerPosition());
}

void Engine::PointerMove(Vec2 point) {
    Keys::SetPointerPosition(point / pixelsPerUnit);
    EventSystem::Move(Keys::PointerPosition());
}

void Engine::PointerUp(Vec2 point) {
    PointerMove(point);
    Keys::Set(Keys::pointer, false);
    EventSystem::Release(Keys::PointerPosition());
}

void Engine::Wheel(Vec2 notches) {
    EventSystem::Wheel(Keys::PointerPosition(), notches);
}

void Engine::SetInBackground(bool background) {
    // Repeated calls do nothing, so the main loop may call this at each press.
    if (std::exchange(isInBackground, background) == background) return;
    AudioDevice::SetPaused(background);
    if (background) {
        // The release of a held key or finger may never arrive while the app is away, so both are
        // let go here.
        EventSystem::Cancel();
        Keys::ReleaseAll();
        // Focus is lost before the pause and regained after it ends, so the two directions mirror
        // each other.
        World::SetFocused(false);
        World::SetPaused(true);
        // A mobile system may end a background app without running the destructor.
        Preferences::Save();
    } else {
        World::SetPaused(false);
        World::SetFocused(true);
    }
}

}  // namespace engine
