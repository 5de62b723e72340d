/*
 * Opens links, shows notifications and finds the pictures folder through the user's desktop.
 * Without one, when `isPresent` is false, no program is started, notifications are only logged,
 * and pictures go under the data folder.
 */
#include "host/Desktop.h"

#include <thread>

#include <SDL_misc.h>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"

using namespace engine;

namespace host {
namespace {

std::string Environment(const char* name, std::string fallback) {
    const char* value = std::getenv(name);
    // A variable that is set but empty counts as unset.
    return value && *value ? value : fallback;
}

/// Starts a program with no shell between, and does not wait for it.
bool Launch(std::vector<std::string> words) {
    std::vector<char*> arguments;
    // The pointers lead into `words`, which must stay unchanged until the program has been
    // spawned.
    for (std::string& word : words) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    pid_t child = 0;
    if (posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments.data(), environ) != 0) return false;
    // A child that has ended stays a zombie until someone waits for it. The detached thread does
    // so without holding up the caller.
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

std::filesystem::path UserPicturesFolder() {
    constexpr std::string_view entry = "XDG_PICTURES_DIR=";
    const std::string home = Environment("HOME", ".");
    const std::string list = Environment("XDG_CONFIG_HOME", home + "/.config") + "/user-dirs.dirs";
    for (const std::string& line : Split(ReadFile(list).value_or(""), '\n')) {
        if (!line.starts_with(entry)) continue;
        // The line XDG_PICTURES_DIR="$HOME/Photos" gives the Photos folder in the home folder. A
        // value that is not absolute after this is passed over.
        const std::string folder = ReplaceAll(ReplaceAll(line.substr(entry.size()), "\"", ""), "$HOME", home);
        if (folder.starts_with('/')) return folder;
    }
    return home + "/Pictures";
}

}  // namespace

std::optional<std::string> SafeLink(std::string_view link) {
    constexpr std::string_view schemes[]{"https://", "http://", "mailto:"};
    if (std::ranges::none_of(schemes, [link](std::string_view scheme) { return link.starts_with(scheme); })) {
        return std::nullopt;
    }
    std::string escaped;
    // The bytes are unsigned so that those from 0x80 up format as two hex digits.
    for (const unsigned char byte : link) {
        // A space becomes %20, and an accented letter of two bytes becomes two escapes. A percent
        // sign stays as it is, so a link that is already escaped is not escaped twice.
        escaped += byte > ' ' && byte <= '~' ? std::string(1, byte) : fmt::format("%{:02X}", byte);
    }
    return escaped;
}

void Desktop::OpenLink(const std::string& link) const {
    const std::optional<std::string> safe = SafeLink(link);
    if (!safe) return Log::Error("Only web and mail links are opened, not " + link);
    if (isPresent && SDL_OpenURL(safe->c_str()) != 0) Log::Error("No program would open " + link);
}

void Desktop::Notify(const std::string& text) const {
    Log::Info("Notification: " + text);
    // The "--" ends the options, so a text that begins with a dash is still shown as text.
    if (isPresent && !Launch({"notify-send", "--app-name=Quenby", "--", "Quenby", text})) {
        Log::Warning("Notifications cannot be shown without notify-send");
    }
}

Place Desktop::PicturesFolder() const {
    return isPresent ? Place{UserPicturesFolder(), ""} : Place{DataFolder::Path(), "Pictures"};
}

}  // namespace host
