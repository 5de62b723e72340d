/*
 * Replaces files so that a reader finds the old content or the new, never a part. `WriteBelow`
 * walks to the folder through open descriptors, writes and syncs a temporary file beside the
 * target, and renames it into place. `DurableFile` applies this to one name in the data folder: it
 * skips content that is already there, moves a folder in the way aside, and logs failures. Failed
 * writes travel as `std::error_code`, while `Read` throws a `Fault`.
 */
#include "engine/core/DurableFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

bool anySetAside = false;

std::error_code LastError() {
    // Call it straight after the failed call, before another can change errno. In a `return` it is
    // evaluated before local descriptors are closed, so `close` cannot spoil it.
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        // One call may take only a part, say 4096 of 10000 bytes; the loop then goes on with the
        // other 5904. An interrupted call is repeated.
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) content.remove_prefix(written);
    }
    // The sync must come before the rename in `WriteBelow`, or a power cut could leave the new
    // name on content that never reached the disk.
    return fsync(descriptor) == 0 ? std::error_code() : LastError();
}

/// A descriptor that is closed with it.
class Descriptor {
public:
    explicit Descriptor(int number = -1) : number(number) {}
    Descriptor(const Descriptor&) = delete;
    // Swapping hands the old descriptor to `other`, whose destructor closes it. In `OpenFolder`,
    // `next` thus closes the parent folder when its round ends.
    Descriptor& operator=(Descriptor&& other) noexcept {
        std::swap(number, other.number);
        return *this;
    }
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    int Number() const { return number; }
    explicit operator bool() const { return number >= 0; }

private:
    int number;
};

/// Whether the name climbs nowhere: no root, no "..".
bool StaysBelow(const fs::path& name) {
    if (name.empty() || name.is_absolute()) return false;
    // Refuses "a/../b" too, although that ends up below the root: `OpenFolder` takes the parts one
    // by one and resolves no "..".
    return std::ranges::none_of(name, [](const fs::path& part) { return part == ".."; });
}

bool IsLink(int folder, const fs::path& name) {
    struct stat status;
    return fstatat(folder, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) == 0 && S_ISLNK(status.st_mode);
}

/// Opens the folder `below` under `root`, making each folder on the way. The root is taken as it is; a link
/// in the place of a folder below it is refused, never followed.
std::error_code OpenFolder(const fs::path& root, const fs::path& below, Descriptor& folder) {
    std::error_code ignored;
    fs::create_directories(root, ignored);
    folder = Descriptor(open(root.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (!folder) return LastError();
    // O_NOFOLLOW guards only the last part of a path, so each part is opened by itself, relative
    // to the folder before it: for "a/b", "a" under the root, then "b" under "a".
    for (const fs::path& part : below) {
        if (part.empty() || part == ".") continue;
        // EEXIST may also stand for a file or a link; the open that follows refuses both.
        if (mkdirat(folder.Number(), part.c_str(), 0755) != 0 && errno != EEXIST) return LastError();
        Descriptor next(
            openat(folder.Number(), part.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        // Said as O_NOFOLLOW says it of a link at a file's name.
        if (!next && IsLink(folder.Number(), part))
            return std::make_error_code(std::errc::too_many_symbolic_link_levels);
        if (!next) return LastError();
        folder = std::move(next);
    }
    return {};
}

/// Makes the file anew: whatever is left under its name, a link above all, is removed and never written.
std::error_code WriteSynced(int folder, const std::string& file, std::string_view content) {
    if (unlinkat(folder, file.c_str(), 0) != 0 && errno != ENOENT) return LastError();
    const Descriptor written(
        openat(folder, file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!written) return LastError();
    return WriteAll(written.Number(), content);
}

bool IsSame(const DurableFile& file, std::string_view content) {
    try {
        // A missing file gives no value, which differs even from empty content, so writing ""
        // still creates the file.
        return file.Read() == content;
    } catch (const Fault&) {
        return false;
    }
}

}  // namespace

DurableFile::DurableFile(std::string_view name) : name(name), path(DataFolder::File(name)) {}

bool DurableFile::Exists() const {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> DurableFile::Read() const {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (!fs::exists(status)) return std::nullopt;
    if (fs::is_directory(status)) throw Fault("it is a folder");
    if (!fs::is_regular_file(status)) throw Fault("it is no plain file");
    if (fs::file_size(path, error) > largestFile)
        throw Fault(fmt::format("it is over {} bytes", largestFile));
    if (auto bytes = ReadFile(path)) return bytes;
    throw Fault("it cannot be read");
}

bool DurableFile::Write(std::string_view content, std::error_code& error) const {
    std::error_code ignored;
    // A rename cannot put a file over a folder. The status is that of a link itself, so a link to
    // a folder is not set aside here.
    if (fs::is_directory(fs::symlink_status(path, ignored))) SetAside("it is a folder");
    error = IsSame(*this, content) ? std::error_code() : WriteBelow(DataFolder::Path(), name, content);
    if (error) Log::Error(fmt::format("{}: cannot be written ({})", name, error.message()));
    return !error;
}

bool DurableFile::Write(std::string_view content) const {
    std::error_code ignored;
    return Write(content, ignored);
}

void DurableFile::SetAside(std::string_view reason) const {
    anySetAside = true;
    const fs::path aside = fs::path(path) += ".damaged";
    std::error_code error;
    fs::rename(path, aside, error);
    if (error) {
        // An older damaged copy of another kind (a folder for a file) is in the way.
        fs::remove_all(aside, error);
        fs::rename(path, aside, error);
    }
    const std::string outcome = error ? "cannot be set aside" : fmt::format("is kept as {}.damaged", name);
    Log::Error(fmt::format("{} is damaged and {}: {}", name, outcome, reason));
}

void DurableFile::Remove() const {
    std::error_code error;
    // A missing file is no error here, so nothing is logged for it.
    fs::remove(path, error);
    if (error) Log::Error(fmt::format("{}: cannot be removed ({})", name, error.message()));
}

bool DurableFile::AnySetAside() {
    return anySetAside;
}

std::error_code WriteBelow(const fs::path& root, const fs::path& name, std::string_view content,
                           Existing existing) {
    if (!StaysBelow(name)) return std::make_error_code(std::errc::invalid_argument);
    Descriptor folder;
    if (const std::error_code error = OpenFolder(root, name.parent_path(), folder)) return error;
    const std::string file = name.filename(), temporary = file + ".tmp";
    std::error_code error = WriteSynced(folder.Number(), temporary, content);
    // With the flag, the check and the rename are one step, so a file that appears at the last
    // moment is kept too.
    const unsigned how = existing == Existing::Keep ? RENAME_NOREPLACE : 0;
    if (!error && renameat2(folder.Number(), temporary.c_str(), folder.Number(), file.c_str(), how) != 0) {
        error = LastError();
    }
    if (error) {
        unlinkat(folder.Number(), temporary.c_str(), 0);
    } else {
        // Makes the rename outlast a power cut, where the file system can.
        fsync(folder.Number());
    }
    return error;
}

bool IsOutOfRoom(const std::error_code& error) {
    // EDQUOT has no name in `std::errc`, so its condition is built from the number.
    return error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
           error == std::error_condition(EDQUOT, std::generic_category());
}

bool IsReadOnly(const std::error_code& error) {
    return error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
           error == std::errc::operation_not_permitted;
}

}  // namespace engine
