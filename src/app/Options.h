#pragma once

#include <filesystem>
#include <string>

namespace CLI {
class App;
}

namespace app {

/// What the command line says.
struct Options {
    std::filesystem::path dataFolder, resources, settings;
    std::string server, link;
    int width = 0, height = 0;
    bool log = false;

    /// Adds the game's options to a command line, to be read into this record.
    void AddTo(CLI::App& commandLine);
};

/// Reads the command line. On a bad option it prints the usage and exits with a failure.
void ParseOrExit(CLI::App& commandLine, int argc, char** argv);

}  // namespace app
