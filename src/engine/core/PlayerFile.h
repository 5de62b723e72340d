#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <type_traits>
#include <vector>

#include "engine/core/DurableFile.h"
#include "engine/core/Fault.h"

namespace engine {

/// One of the player's files. Beside it is its last good copy, NAME.good, to fall back to when it is damaged.
/// The game holds what it last read or wrote of each, so that a write that failed is made again at the next
/// save, and all of them are written again into a data folder that was lost.
class PlayerFile {
public:
    /// `name` is as for `DataFolder::File`.
    explicit PlayerFile(std::string_view name);

    const std::filesystem::path& Path() const { return file.Path(); }
    /// Whether the file or its copy is there.
    bool Exists() const;
    /// What `parse` makes of the file, or else of its copy; `parse` throws a `Fault` for content of no use.
    /// Each of the two that is of no use is set aside, and made again from the other. Nothing when neither is
    /// there or of use.
    template <class Parse>
    auto Load(Parse&& parse) const -> std::optional<std::invoke_result_t<Parse&, const std::string&>>;
    /// Writes the file and then its copy; false when either failed, which is then listed by `FailedWrites`.
    bool Write(std::string_view content) const;
    void Remove() const;

    /// At a save point: writes again each file whose latest write failed, and every file that the game holds
    /// when the data folder was lost. False when any of them still fails.
    static bool WriteAgain();
    /// Checks for a lost data folder, and brings it back as `WriteAgain` does.
    static void KeepFolder();
    /// The names of the files whose latest write failed, so that the player can be told.
    static std::vector<std::string> FailedWrites();
    /// Why the latest of those failed; no error when none did.
    static std::error_code WriteError();
    /// How many times the data folder was lost and made again in this run.
    static int FolderLosses();

    /// A change that spans several of the player's files, made as one durable step. While a step is open, the
    /// writes and removals of player's files are gathered, and what is loaded sees them. When the outermost
    /// closes, they are written together into a journal, then each in its place, and the journal goes. A
    /// journal that a kill left is finished by `FinishStep` at the next start, so that after a kill at any
    /// moment the files hold all of the step or none of it.
    class Step {
    public:
        Step();
        ~Step();
        Step(const Step&) = delete;
        Step& operator=(const Step&) = delete;
    };
    /// Once the data folder is open, before anything is loaded: puts in place what a journal still holds.
    static void FinishStep();

private:
    std::optional<std::string> ReadOrSetAside(const DurableFile& source) const;
    /// What a step that is open, or not yet all in place, holds for the file: nullptr when nothing, an empty
    /// content when it is removed.
    const std::optional<std::string>* Gathered() const;

    DurableFile file, copy;
};

template <class Parse>
auto PlayerFile::Load(Parse&& parse) const
    -> std::optional<std::invoke_result_t<Parse&, const std::string&>> {
    if (const std::optional<std::string>* gathered = Gathered()) {
        if (!*gathered) return std::nullopt;
        return parse(**gathered);
    }
    for (const DurableFile* source : {&file, &copy}) {
        const std::optional<std::string> text = ReadOrSetAside(*source);
        if (!text) continue;
        std::optional<std::invoke_result_t<Parse&, const std::string&>> loaded;
        try {
            loaded.emplace(parse(*text));
        } catch (const Fault& fault) {
            source->SetAside(fault.what());
            continue;
        }
        Write(*text);
        return loaded;
    }
    return std::nullopt;
}

}  // namespace engine
