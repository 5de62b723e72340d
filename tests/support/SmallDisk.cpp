/*
 * Mounts a 256 KiB tmpfs over a folder and uses up its room with one filler file, which is removed
 * to free the room again.
 */
#include "support/SmallDisk.h"

#include <cerrno>
#include <stdexcept>
#include <string>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace tests {
namespace {

constexpr const char* fillerName = ".filler";

}  // namespace

bool SmallDisk::CanMount() {
    return geteuid() == 0;
}

SmallDisk::SmallDisk(fs::path folder) : folder(std::move(folder)) {
    fs::create_directories(this->folder);
    if (mount("quenby-test", this->folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=256k") != 0) {
        throw std::runtime_error("cannot mount a small disk on " + this->folder.string());
    }
}

SmallDisk::~SmallDisk() {
    // MNT_DETACH takes the mount out of the tree even while a file on it is open, where a plain
    // unmount would fail as busy.
    umount2(folder.c_str(), MNT_DETACH);
}

void SmallDisk::Fill() const {
    const int filler = open((folder / fillerName).c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const std::string block(4096, 'x');
    // A full disk makes write return -1, which ends the loop.
    while (write(filler, block.data(), block.size()) > 0) {
    }
    // The last pages of a partly written block.
    while (write(filler, block.data(), 1) > 0) {
    }
    close(filler);
}

void SmallDisk::Free() const {
    fs::remove(folder / fillerName);
}

}  // namespace tests
