#pragma once

#include <memory>

#include "app/Options.h"
#include "engine/Engine.h"

namespace host {
class DesktopHost;
}

namespace app {

/// The engine, the host and the game, put together and about to show the first screen.
class Game {
public:
    /// Who plays: a person at a window, or a program that needs no display, sound or desktop.
    enum class Player { Person, Program };

    Game(const Options& options, Player player);
    ~Game();

    engine::Engine& GetEngine() { return *engine; }
    host::DesktopHost& GetHost() { return *host; }

private:
    std::unique_ptr<host::DesktopHost> host;
    std::unique_ptr<engine::Engine> engine;
};

}  // namespace app
