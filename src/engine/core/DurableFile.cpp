#include "engine/core/DurableFile.h"

#include <cerrno>

#include <fcntl.h>
#include <fmt/format.h>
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
    return {errno, std::generic_category()};
}

std::error_code WriteAll(int descriptor, std::string_view content) {
    while (!content.empty()) {
        const ssize_t written = write(descriptor, content.data(), content.size());
        if (written < 0 && errno != EINTR) return LastError();
        if (written > 0) content.remove_prefix(written);
    }
    return fsync(descriptor) == 0 ? std::error_code() : LastError();
}

/// Makes the file anew: whatever is left under its name, a link above all, is removed and never written.
std::error_code WriteSynced(const fs::path& file, std::string_view content) {
    if (unlink(file.c_str()) != 0 && errno != ENOENT) return LastError();
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor < 0) return LastError();
    const std::error_code error = WriteAll(descriptor, content);
    close(descriptor);
    return error;
}

/// Makes a rename outlast a power cut, where the file system can.
void SyncFolder(const fs::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0) return;
    fsync(descriptor);
    close(descriptor);
}

std::error_code Replace(const fs::path& file, std::string_view content) {
    const fs::path temporary = fs::path(file) += ".tmp";
    std::error_code ignored;
    fs::create_directories(file.parent_path(), ignored);
    std::error_code error = WriteSynced(temporary, content);
    if (!error) fs::rename(temporary, file, error);
    if (error) {
        fs::remove(temporary, ignored);
    } else {
        SyncFolder(file.parent_path());
    }
    return error;
}

bool IsSame(const DurableFile& file, std::string_view content) {
    try {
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
    if (fs::is_directory(fs::symlink_status(path, ignored))) SetAside("it is a folder");
    error = IsSame(*this, content) ? std::error_code() : Replace(path, content);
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
    fs::remove(path, error);
    if (error) Log::Error(fmt::format("{}: cannot be removed ({})", name, error.message()));
}

bool DurableFile::AnySetAside() {
    return anySetAside;
}

bool IsOutOfRoom(const std::error_code& error) {
    return error == std::errc::no_space_on_device || error == std::errc::file_too_large ||
           error == std::error_condition(EDQUOT, std::generic_category());
}

bool IsReadOnly(const std::error_code& error) {
    return error == std::errc::read_only_file_system || error == std::errc::permission_denied ||
           error == std::errc::operation_not_permitted;
}

}  // namespace engine
