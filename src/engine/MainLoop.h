#pragma once

namespace engine {

class Engine;

/// Feeds the engine the window's events and real time, until the window is closed, SIGTERM or SIGINT arrives,
/// or the app asks to quit.
void RunMainLoop(Engine& engine);

}  // namespace engine
