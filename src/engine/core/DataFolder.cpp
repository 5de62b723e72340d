#include "engine/core/DataFolder.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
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

}  // namespace

void Open(const fs::path& folder) {
    Close();
    std::error_code ignored;
    fs::create_directories(folder, ignored);
    lock = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (lock >= 0 && flock(lock, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        Close();
        throw Fault(fmt::format("another copy is already running on the data folder {}", folder.string()));
    }
    if (lock < 0 || access(folder.c_str(), W_OK) != 0) {
        Log::Error(fmt::format("{}: the data folder cannot be written", folder.string()));
    }
    openFolder = fs::absolute(folder, ignored);
}

void Close() {
    if (lock >= 0) close(lock);
    lock = -1;
    openFolder.clear();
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
