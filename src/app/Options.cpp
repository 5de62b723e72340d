/*
 * Ties the command line to the fields of an Options record and settles what happens when a value
 * is absent or bad. Defaults are stored before the options are bound, because an option that is
 * not given leaves its field as it was. The bindings write straight into the record, so it must
 * stay alive and in place from AddTo until parsing ends. A failed check and a bad size both
 * surface as a CLI::ParseError, which ParseOrExit turns into a message and an exit code.
 */
#include "app/Options.h"

#include <cstdlib>

#include <CLI/CLI.hpp>

#include "engine/core/Strings.h"

namespace app {
namespace {

// An XDG_DATA_HOME that is set but empty counts as unset. Without HOME the path is relative, so it
// depends on the working directory.
std::filesystem::path DefaultDataFolder() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && *dataHome) return std::filesystem::path(dataHome) / "quenby";
    const char* home = std::getenv("HOME");
    return std::filesystem::path(home ? home : ".") / ".local/share/quenby";
}

int ReadSide(const std::string& text) {
    constexpr int smallest = 90, largest = 8192;
    // Text that is not a number becomes 0, which is below the smallest side, so the one range test
    // refuses it too.
    const int side = engine::TryParseInt(text).value_or(0);
    if (side < smallest || side > largest)
        throw CLI::ValidationError("--size", "expected a size such as 720x1280");
    return side;
}

}  // namespace

void Options::AddTo(CLI::App& commandLine) {
    const auto readSize = [this](const std::string& text) {
        // For "720x1280" cross is 3, which gives 720 and 1280. Without an x the first substr takes
        // the whole text.
        const std::size_t cross = text.find('x');
        width = ReadSide(text.substr(0, cross));
        height = ReadSide(cross == std::string::npos ? "" : text.substr(cross + 1));
    };
    dataFolder = DefaultDataFolder();
    commandLine.add_option("--data-dir", dataFolder, "Where the player's files are kept")
        ->type_name("DIR")
        ->check(CLI::Validator(
            [](const std::string& folder) { return folder.empty() ? "expected a folder" : ""; }, ""));
    commandLine.add_option("--resources", resources, "A folder of resources that is searched first")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--server", server, "A content server, in place of the embedded one")
        ->type_name("URL");
    commandLine.add_option("--settings", settings, "JSON that overrides the packed settings")
        ->check(CLI::ExistingFile);
    commandLine.add_option_function<std::string>("--size", readSize, "The window's size")->type_name("WxH");
    commandLine.add_option("--link", link, "Start as if this deep link had opened the game")
        ->type_name("URL");
    commandLine.add_flag("--log", log, "Write the log to standard error");
}

void ParseOrExit(CLI::App& commandLine, int argc, char** argv) {
    commandLine.failure_message(CLI::FailureMessage::help);
    try {
        commandLine.parse(argc, argv);
    } catch (const CLI::ParseError& error) {
        // A request for help also arrives here as a ParseError, and exit() answers 0 for it, so
        // asking for help is not reported as a failure.
        std::exit(commandLine.exit(error));
    }
}

}  // namespace app
