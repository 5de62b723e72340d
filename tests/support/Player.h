#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "support/Process.h"
#include "support/TempFolder.h"

namespace tests {

using Json = nlohmann::json;

/// Plays the whole game through `quenby-drive`, on a data folder of its own. A fault in the game fails the
/// test, and what cannot be done ends it. A path may be any ending of an object's path. The environment's
/// QUENBY_DRIVE names another build of the driver, such as one with sanitizers.
class Player {
public:
    Player();
    ~Player();

    /// Before `Start`: saves a value under the game's prefix, as an earlier run would have.
    void Preset(std::string_view key, Json value);
    /// Before `Start`: the saved state of someone who has been through the first run.
    void SkipFirstRun(std::string_view language = "_usa");
    /// Before `Start`: the game is installed without that file of its content, such as
    /// "Screens/MainMenu.xml".
    void Lack(std::string path) { lacking.insert(std::move(path)); }
    /// Starts the game with `files` as its first resource folder. One that runs is closed first.
    void Start(std::vector<std::string> options = {});
    /// Leaves as closing the window does.
    void Quit();
    void Kill();
    /// Kills the game that long after it was sent the command.
    void KillDuring(const std::string& command, std::chrono::microseconds delay);
    bool IsPlaying() const { return game != nullptr; }

    Json Do(const std::string& command);
    /// The same, but the answer may be a refusal.
    Json Try(const std::string& command);

    void Wait(double seconds);
    /// Lets time pass until `holds`, for at most that many seconds.
    void WaitUntil(std::string_view what, const std::function<bool()>& holds, double seconds = 20);
    void WaitForScreen(std::string_view name);
    /// Waits until the control can be reached, and taps it.
    void Tap(std::string_view path);
    /// Taps an input and replaces its text.
    void Type(std::string_view path, std::string_view text);
    void Back();

    const std::string& Screen() const { return screen; }
    /// The labels and controls on screen.
    Json See();
    bool Sees(std::string_view path);
    bool CanTap(std::string_view path);
    /// Of the topmost label at the path; empty when none is seen.
    std::string Text(std::string_view path);
    /// The texts of all labels on screen.
    std::vector<std::string> Texts();
    /// The lines logged since the last call.
    std::vector<std::string> Log();
    /// What the preferences file now holds under the game's prefix; null when nothing.
    Json Saved(std::string_view key) const;

    TempFolder data, files;
    /// A command that starts the game, such as one that limits it.
    std::vector<std::string> launcher;
    /// When this is off, faults are collected in `faults` instead of failing the test.
    bool failsOnFault = true;
    std::vector<std::string> faults;

private:
    Json Preferences() const;
    /// The program, in a folder of its own when it lacks some content.
    std::string Program() const;
    std::vector<Json> Matching(std::string_view path);

    std::unique_ptr<Process> game;
    std::string screen;
    std::set<std::string> lacking;
    TempFolder installation;
};

}  // namespace tests
