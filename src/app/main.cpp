/*
 * Starts the game: reads the options, listens to the log, then builds the game and runs its loop
 * until that returns or throws.
 */
#include <cstdio>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "app/Game.h"
#include "engine/MainLoop.h"
#include "engine/core/Log.h"

int main(int argc, char** argv) {
    app::Options options;
    CLI::App commandLine("Quenby, an interactive romance.");
    options.AddTo(commandLine);
    app::ParseOrExit(commandLine, argc, argv);

    // The listener holds options by reference, so options must be declared first and outlive it.
    // Exceptions are printed even without --log.
    const auto printer = engine::Log::Listen([&options](engine::Log::Kind kind, std::string_view text) {
        if (options.log || kind == engine::Log::Kind::Exception) fmt::print(stderr, "{}\n", text);
    });
    try {
        app::Game game(options, app::Game::Player::Person);
        engine::RunMainLoop(game.GetEngine());
    } catch (const std::exception& failure) {
        fmt::print(stderr, "quenby: {}\n", failure.what());
        return 1;
    }
}
