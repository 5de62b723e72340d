#include "engine/core/PlayerFile.h"

#include <map>

#include "engine/core/DataFolder.h"

namespace engine {
namespace {

struct Held {
    std::string content;
    /// Of the latest write; while there is one, the write is made again at each save point.
    std::error_code error;
};

using HeldFiles = std::map<std::string, Held, std::less<>>;

int folderLosses = 0;

/// What is held of the files in the open data folder; nothing when none is open.
HeldFiles& Holding() {
    static HeldFiles held;
    static std::filesystem::path folder;
    const std::filesystem::path open = DataFolder::IsOpen() ? DataFolder::Path() : "";
    if (open != folder) held.clear();
    folder = open;
    return held;
}

std::string CopyName(std::string_view name) {
    return std::string(name) + ".good";
}

std::error_code WriteBoth(std::string_view name, std::string_view content) {
    std::error_code error;
    DurableFile(name).Write(content, error) && DurableFile(CopyName(name)).Write(content, error);
    return error;
}

bool WriteHeld(bool everyFile) {
    bool isWhole = true;
    for (auto& [name, entry] : Holding()) {
        if (everyFile || entry.error) entry.error = WriteBoth(name, entry.content);
        isWhole &= !entry.error;
    }
    return isWhole;
}

}  // namespace

PlayerFile::PlayerFile(std::string_view name) : file(name), copy(CopyName(name)) {}

bool PlayerFile::Exists() const {
    return file.Exists() || copy.Exists();
}

bool PlayerFile::Write(std::string_view content) const {
    KeepFolder();
    Held& entry = Holding()[file.Name()];
    entry.content = content;
    entry.error = WriteBoth(file.Name(), content);
    return !entry.error;
}

void PlayerFile::Remove() const {
    file.Remove();
    copy.Remove();
    Holding().erase(file.Name());
}

std::optional<std::string> PlayerFile::ReadOrSetAside(const DurableFile& source) const {
    try {
        return source.Read();
    } catch (const Fault& fault) {
        source.SetAside(fault.what());
        return std::nullopt;
    }
}

bool PlayerFile::WriteAgain() {
    KeepFolder();
    return WriteHeld(false);
}

void PlayerFile::KeepFolder() {
    if (!DataFolder::HoldAgainIfLost()) return;
    ++folderLosses;
    WriteHeld(true);
}

std::vector<std::string> PlayerFile::FailedWrites() {
    std::vector<std::string> names;
    for (const auto& [name, entry] : Holding()) {
        if (entry.error) names.push_back(name);
    }
    return names;
}

std::error_code PlayerFile::WriteError() {
    for (const auto& [name, entry] : Holding()) {
        if (entry.error) return entry.error;
    }
    return {};
}

int PlayerFile::FolderLosses() {
    return folderLosses;
}

}  // namespace engine
