#include "engine/core/DurableFile.h"

#include <cerrno>
#include <set>

#include <fcntl.h>
#include <fmt/format.h>
#include <unistd.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace fs = std::filesystem;

namespace engine {
namespace {

std::set<std::string> failedWrites;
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

std::error_code WriteSynced(const fs::path& file, std::string_view content) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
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

}  // namespace

DurableFile::DurableFile(std::string_view name) : name(name), path(DataFolder::File(name)) {}

bool DurableFile::Exists() const {
    std::error_code ignored;
    return fs::exists(path, ignored);
}

std::optional<std::string> DurableFile::Read() const {
    return ReadFile(path);
}

bool DurableFile::Write(std::string_view content) const {
    const std::error_code error = Read() == content ? std::error_code() : Replace(path, content);
    if (!error) {
        failedWrites.erase(name);
        return true;
    }
    failedWrites.insert(name);
    Log::Error(fmt::format("{}: cannot be written ({})", name, error.message()));
    return false;
}

void DurableFile::SetAside(std::string_view reason) const {
    anySetAside = true;
    std::error_code error;
    fs::rename(path, fs::path(path) += ".damaged", error);
    const std::string outcome = error ? "cannot be set aside" : fmt::format("is kept as {}.damaged", name);
    Log::Error(fmt::format("{} is damaged and {}: {}", name, outcome, reason));
}

void DurableFile::Remove() const {
    std::error_code error;
    fs::remove(path, error);
    if (error) Log::Error(fmt::format("{}: cannot be removed ({})", name, error.message()));
    failedWrites.erase(name);
}

std::vector<std::string> DurableFile::FailedWrites() {
    return {failedWrites.begin(), failedWrites.end()};
}

bool DurableFile::AnySetAside() {
    return anySetAside;
}

}  // namespace engine
