/*
 * Drives the game as a child process by sending one command line and reading one JSON line back.
 * Commands pass through Try, which also keeps the current screen and the faults up to date; Do
 * turns a refusal into an exception, and the waiting and tapping methods build on these two. Saved
 * state is read and written directly in the preferences file, apart from the running game.
 */
#include "support/Player.h"

#include <cstdlib>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Resources.h"

namespace fs = std::filesystem;

namespace tests {
namespace {

std::string Prefixed(std::string_view key) {
    return "Quenby_" + std::string(key);
}

fs::path DriverProgram() {
    const char* other = std::getenv("QUENBY_DRIVE");
    return other ? other : engine::ProgramFolder() / "quenby-drive";
}

/// Links each file of the folder into the copy, but those that it lacks.
void Mirror(const fs::path& from, const fs::path& to, const std::set<std::string>& lacking) {
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from)) {
        const fs::path relative = entry.path().lexically_relative(from);
        // Folders are skipped because they are made on demand for the files in them, so an empty
        // folder does not appear in the copy.
        if (entry.is_directory() || lacking.contains(relative.generic_string())) continue;
        fs::create_directories((to / relative).parent_path());
        fs::create_symlink(entry.path(), to / relative);
    }
}

}  // namespace

Player::Player() = default;

Player::~Player() {
    if (!game) return;
    EXPECT_EQ(game->Finish(), 0) << "the game did not end cleanly";
}

void Player::Preset(std::string_view key, Json value) {
    // The whole file is read, changed and written back, so values preset earlier stay; a file that
    // is not there yet counts as an empty object.
    Json preferences = Preferences();
    preferences[Prefixed(key)] = std::move(value);
    data.Write("prefs.json", preferences.dump());
}

void Player::SkipFirstRun(std::string_view language) {
    Preset("isAppStarted", 1);
    Preset("choosenLanguage", language);
    Preset("myname", "Robin");
}

void Player::Start(std::vector<std::string> options) {
    if (game) Quit();
    options.insert(options.begin(), {Program(), "--data-dir", data.Path(), "--resources", files.Path()});
    // Inserted last so that it comes first: the command reads launcher, program, its folders, then
    // the caller's options.
    options.insert(options.begin(), launcher.begin(), launcher.end());
    game = std::make_unique<Process>(std::move(options));
    // Waiting for no time still needs an answer, so a game that fails to start throws here, and
    // `screen` is known when Start returns.
    Wait(0);
}

void Player::Quit() {
    Do("quit");
}

void Player::Kill() {
    game.reset();
}

void Player::KillDuring(const std::string& command, std::chrono::microseconds delay) {
    game->WriteLine(command);
    // The answer is left unread on purpose, since the game is to die while it is still at work.
    std::this_thread::sleep_for(delay);
    Kill();
}

Json Player::Try(const std::string& command) {
    if (!game) throw std::runtime_error("the game is not running");
    game->WriteLine(command);
    const auto line = game->ReadLine();
    if (!line) throw std::runtime_error(fmt::format("the game ended during \"{}\"", command));
    Json answer = Json::parse(*line);
    screen = answer["screen"];
    // Each fault is kept in `faults` whatever the flag says; the flag decides whether the test
    // fails as well.
    for (const std::string fault : answer["faults"]) {
        faults.push_back(fault);
        if (failsOnFault) ADD_FAILURE() << "Fault during \"" << command << "\": " << fault;
    }
    if (answer.contains("ended")) {
        // Emptying `game` first makes IsPlaying false and keeps the destructor from checking the
        // exit a second time.
        EXPECT_EQ(std::exchange(game, nullptr)->Finish(), 0) << "the game did not end cleanly";
    }
    return answer;
}

Json Player::Do(const std::string& command) {
    Json answer = Try(command);
    if (!answer["ok"]) throw std::runtime_error(fmt::format("\"{}\" failed: {}", command, answer.dump()));
    return answer;
}

void Player::Wait(double seconds) {
    Do(fmt::format("wait {}", seconds));
}

void Player::WaitUntil(std::string_view what, const std::function<bool()>& holds, double seconds) {
    constexpr double step = 0.1;
    // The condition is tested before the first wait, so one that already holds costs no game time.
    // The limit counts the time waited here, not what `holds` itself lets pass.
    for (double waited = 0; !holds(); waited += step) {
        if (waited > seconds) {
            std::string seen;
            for (const Json& object : See()) seen += "\n  " + object.dump();
            throw std::runtime_error(
                fmt::format("gave up waiting for {} on {}, which shows:{}", what, screen, seen));
        }
        Wait(step);
    }
}

void Player::WaitForScreen(std::string_view name) {
    WaitUntil(name, [&] { return screen == name; });
}

void Player::Tap(std::string_view path) {
    // The tap is itself the condition: while it is refused, it is tried again every 0.1 seconds,
    // and the first one accepted ends the wait.
    WaitUntil(path, [&] { return Try(fmt::format("tap {}", path))["ok"].get<bool>(); });
}

void Player::Type(std::string_view path, std::string_view text) {
    Tap(path);
    // Dumping the text as JSON quotes it and escapes line breaks, which keeps the command on the
    // single line that the game reads.
    Do("type " + Json(text).dump());
}

void Player::Back() {
    Do("back");
}

Json Player::See() {
    return std::move(Do("see")["objects"]);
}

std::vector<Json> Player::Matching(std::string_view path) {
    std::vector<Json> matches;
    for (Json& object : See()) {
        // The added slashes make whole names match: "Play" fits "Menu/Play" and a bare "Play", but
        // not "Menu/ButtonPlay".
        const std::string full = "/" + object["path"].get<std::string>();
        if (full.ends_with("/" + std::string(path))) matches.push_back(std::move(object));
    }
    return matches;
}

bool Player::Sees(std::string_view path) {
    return !Matching(path).empty();
}

bool Player::CanTap(std::string_view path) {
    return std::ranges::any_of(Matching(path), [](const Json& object) { return object.contains("tap"); });
}

std::string Player::Text(std::string_view path) {
    const std::vector<Json> matches = Matching(path);
    return matches.empty() ? "" : matches.back().value("text", "");
}

std::vector<std::string> Player::Texts() {
    std::vector<std::string> texts;
    for (const Json& object : See()) {
        if (object.contains("text")) texts.push_back(object["text"]);
    }
    return texts;
}

std::vector<std::string> Player::Log() {
    return Do("log")["log"];
}

Json Player::Saved(std::string_view key) const {
    return Preferences().value(Prefixed(key), Json());
}

std::string Player::Program() const {
    const fs::path program = DriverProgram();
    if (lacking.empty()) return program;
    // The game finds its content beside the program, which a link would not move.
    const fs::path copy = installation.Path() / program.filename();
    // The copy is built once and reused by later starts, so a file added to `lacking` after that
    // is still found.
    if (!fs::exists(copy)) {
        std::error_code notOnThatDisk;
        // A hard link cannot cross file systems; the error code keeps that from throwing, and a
        // real copy is made instead.
        fs::create_hard_link(program, copy, notOnThatDisk);
        if (notOnThatDisk) fs::copy_file(program, copy);
        Mirror(program.parent_path() / "resources", installation.Path() / "resources", lacking);
        fs::create_directory_symlink(program.parent_path() / "server", installation.Path() / "server");
    }
    return copy;
}

Json Player::Preferences() const {
    return Json::parse(engine::ReadFile(data.Path() / "prefs.json").value_or("{}"));
}

}  // namespace tests
