#include "engine/core/PlayerFile.h"

#include <map>
#include <utility>

#include <fmt/format.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Journal.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

struct Held {
    std::string content;
    /// Of the latest write; while there is one, the write is made again at each save point.
    std::error_code error;
};

using HeldFiles = std::map<std::string, Held, std::less<>>;

int folderLosses = 0;

constexpr std::string_view journalName = "Step.journal";
int openSteps = 0;
/// Of the step that is open.
Journal::Changes gathered;
/// In the journal, and not yet all in place because a write failed.
Journal::Changes pending;

/// What is held of the files in the open data folder; nothing when none is open.
HeldFiles& Holding() {
    static HeldFiles held;
    static std::filesystem::path folder;
    const std::filesystem::path open = DataFolder::IsOpen() ? DataFolder::Path() : "";
    if (open != folder) {
        held.clear();
        pending.clear();
    }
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

bool WriteInPlace(std::string_view name, std::string_view content) {
    PlayerFile::KeepFolder();
    Held& entry = Holding()[std::string(name)];
    entry.content = content;
    entry.error = WriteBoth(name, content);
    return !entry.error;
}

void RemoveInPlace(std::string_view name) {
    DurableFile(name).Remove();
    DurableFile(CopyName(name)).Remove();
    Holding().erase(std::string(name));
}

/// What is not yet all in place of the data folder that is open.
Journal::Changes& Pending() {
    Holding();
    return pending;
}

/// The journal is written only when the step spans files; it is the moment at which the step is made.
void Commit(Journal::Changes changes) {
    Journal::Changes& waiting = Pending();
    for (auto& [name, content] : changes) waiting[name] = std::move(content);
    if (waiting.empty()) return;
    PlayerFile::KeepFolder();
    const DurableFile journal(journalName);
    if (waiting.size() > 1) journal.Write(Journal::Write(waiting));
    bool isWhole = true;
    for (const auto& [name, content] : waiting) {
        if (content) {
            isWhole &= WriteInPlace(name, *content);
        } else {
            RemoveInPlace(name);
        }
    }
    if (!isWhole) return;
    waiting.clear();
    if (journal.Exists()) journal.Remove();
}

/// Gathers the change into the open step, or into the one not yet in place; false when there is neither.
bool Gather(std::string_view name, std::optional<std::string> content) {
    if (openSteps > 0) {
        gathered[std::string(name)] = std::move(content);
        return true;
    }
    if (Pending().empty()) return false;
    Commit({{std::string(name), std::move(content)}});
    return true;
}

}  // namespace

PlayerFile::Step::Step() {
    ++openSteps;
}

PlayerFile::Step::~Step() {
    if (--openSteps > 0) return;
    try {
        Commit(std::exchange(gathered, {}));
    } catch (const std::exception& fault) {
        Log::Error(fmt::format("A change of several files cannot be saved: {}", fault.what()));
    }
}

void PlayerFile::FinishStep() {
    const DurableFile journal(journalName);
    try {
        const std::optional<std::string> text = journal.Read();
        if (!text) return;
        Log::Info("Saving the rest of a change that was cut short");
        Commit(Journal::Read(*text));
    } catch (const Fault& fault) {
        journal.SetAside(fault.what());
    }
}

PlayerFile::PlayerFile(std::string_view name) : file(name), copy(CopyName(name)) {}

bool PlayerFile::Exists() const {
    if (const std::optional<std::string>* content = Gathered()) return content->has_value();
    return file.Exists() || copy.Exists();
}

bool PlayerFile::Write(std::string_view content) const {
    if (Gather(file.Name(), std::string(content))) {
        const auto held = Holding().find(file.Name());
        return held == Holding().end() || !held->second.error;
    }
    return WriteInPlace(file.Name(), content);
}

void PlayerFile::Remove() const {
    if (!Gather(file.Name(), std::nullopt)) RemoveInPlace(file.Name());
}

const std::optional<std::string>* PlayerFile::Gathered() const {
    for (const Journal::Changes* changes : {&gathered, &Pending()}) {
        if (const auto found = changes->find(file.Name()); found != changes->end()) return &found->second;
    }
    return nullptr;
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
    if (openSteps == 0) Commit({});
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
