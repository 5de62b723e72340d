/*
 * Reads commands from standard input, one a line, and prints the driver's JSON answer to each,
 * until the game has quit or the input ends. Options, clock and seed are settled before the Driver
 * is made.
 */
#include <csignal>
#include <iostream>

#include <CLI/CLI.hpp>
#include <fcntl.h>
#include <unistd.h>

#include "driver/Driver.h"
#include "engine/core/Fault.h"
#include "engine/core/Random.h"

namespace {

/// The signals that close the game end the input, and so the driver leaves as closing the window does.
void LeaveOnSignals() {
    for (const int signal : {SIGTERM, SIGINT}) {
        // Both calls may be made in a signal handler. Reads then find /dev/null at its end, and
        // the loop in main stops.
        std::signal(signal, [](int) { dup2(open("/dev/null", O_RDONLY), STDIN_FILENO); });
    }
}

}  // namespace

int main(int argc, char** argv) {
    app::Options options{.width = 720, .height = 1280};
    std::uint64_t seed = 1;
    engine::DateTime now = engine::DateTime::Now();
    const auto readNow = [&now](const std::string& text) {
        const auto time = engine::DateTime::ParseIso(text);
        if (!time) throw CLI::ValidationError("--now", "expected a time such as 2030-01-01T12:00:00Z");
        now = *time;
    };

    CLI::App commandLine("Plays Quenby with no window, by the commands on standard input.");
    options.AddTo(commandLine);
    commandLine.add_option("--seed", seed, "The seed of all chance");
    commandLine.add_option_function<std::string>("--now", readNow, "Where the clocks start")
        ->type_name("TIME");
    app::ParseOrExit(commandLine, argc, argv);
    options.log = true;
    engine::Random::Seed(seed);
    LeaveOnSignals();

    try {
        driver::Driver driver(options, now);
        // HasQuit is tested first, so no further line is awaited after the game has ended.
        for (std::string line; !driver.HasQuit() && std::getline(std::cin, line);) {
            // Bytes that are not UTF-8 are replaced, where the default would throw; endl flushes
            // each answer to a waiting reader.
            std::cout << driver.Run(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)
                      << std::endl;
        }
    } catch (const std::exception& failure) {
        for (const std::string& fault : engine::Faults::Take()) std::cerr << fault << '\n';
        std::cerr << "quenby-drive: " << failure.what() << '\n';
        return 1;
    }
}
