#include "engine/core/DataFolder.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace fs = std::filesystem;

namespace engine::DataFolder {
namespace {

fs::path openFolder;
/// The lock is on the folder itself, so it needs no room on the disk and ends with the process.
int lock = -1;

std::string HeldElsewhere(const fs::path& folder) {
    return fmt::format("another copy is already running on the data folder {}", folder.string());
}

/// Makes the folder and locks it; false when another copy holds it.
bool MakeAndLock(const fs::path& folder) {
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    return lock < 0 || flock(lock, LOCK_EX | LOCK_NB) == 0 || errno != EWOULDBLOCK;
}

/// Whether the locked folder is still the one at the folder's path.
bool IsStillHeld() {
    struct stat held, atPath;
    return lock >= 0 && fstat(lock, &held) == 0 && stat(openFolder.c_str(), &atPath) == 0 &&
           held.st_dev == atPath.st_dev && held.st_ino == atPath.st_ino;
}

}  // namespace

void Open(const fs::path& folder) {
    Close();
    if (!MakeAndLock(folder)) {
        Close();
        throw Fault(HeldElsewhere(folder));
    }
    if (lock < 0 || access(folder.c_str(), W_OK) != 0) {
        Log::Error(fmt::format("{}: the data folder cannot be written", folder.string()));
    }
    std::error_code ignored;
    openFolder = fs::absolute(folder, ignored);
}

bool HoldAgainIfLost() {
    if (openFolder.empty() || IsStillHeld()) return false;
    if (lock >= 0) close(lock);
    if (!MakeAndLock(openFolder)) Log::Error(HeldElsewhere(openFolder));
    if (lock < 0) return false;
    Log::Error(fmt::format("{}: the data folder was lost, and is made again", openFolder.string()));
    return true;
}

void Close() {
    if (lock >= 0) close(lock);
    lock = -1;
    openFolder.clear();
}

bool IsOpen() {
    return !openFolder.empty();
}

const fs::path& Path() {
    if (openFolder.empty()) throw Fault("no data folder is open");
    return openFolder;
}

fs::path File(std::string_view name) {
    if (!IsSafeRelativePath(name)) throw Fault(fmt::format("\"{}\" is not a name in the data folder", name));
    return Path() / name;
}

}  // namespace engine::DataFolder
