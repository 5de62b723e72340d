#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

namespace engine {

/// A file in the data folder that is always whole: the old content or the new, whenever the app is killed.
class DurableFile {
public:
    /// `name` is as for `DataFolder::File`.
    explicit DurableFile(std::string_view name);

    const std::string& Name() const { return name; }
    const std::filesystem::path& Path() const { return path; }
    bool Exists() const;
    /// Nothing when the file is missing. One that is there but cannot be read (a folder, a file larger than
    /// `largestFile`, one that the system refuses) is a `Fault` that says why.
    std::optional<std::string> Read() const;

    /// Replaces the content as `WriteBelow` the data folder does; does nothing when it is the same. A folder
    /// in the file's place is set aside first. A failure leaves the old file, is logged, and is kept in
    /// `error`.
    bool Write(std::string_view content, std::error_code& error) const;
    bool Write(std::string_view content) const;
    /// Logs why the file is of no use, and renames it to NAME.damaged.
    void SetAside(std::string_view reason) const;
    void Remove() const;

    /// Whether any file was set aside in this run.
    static bool AnySetAside();

private:
    std::string name;
    std::filesystem::path path;
};

/// What a write does with a file that is already there.
enum class Existing { Replace, Keep };

/// Writes `content` whole and synced to a temporary name, made anew, and renames it to `name`, a path below
/// `root`, making the folders on the way. The root is taken as it is, but nothing below it is written through
/// a link: a link in a folder's place is refused, and one in the file's place is replaced like a file. With
/// `Existing::Keep`, whatever is at the name is left as it is, and the write fails with `file_exists`.
std::error_code WriteBelow(const std::filesystem::path& root, const std::filesystem::path& name,
                           std::string_view content, Existing existing = Existing::Replace);

/// Whether a write failed for want of room: a full disk, a spent quota or a limit on the size of files.
bool IsOutOfRoom(const std::error_code& error);
/// Whether a write failed because the folder may not be written.
bool IsReadOnly(const std::error_code& error);

}  // namespace engine
