#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// A file in the data folder that is always whole: the old content or the new, whenever the app is killed.
class DurableFile {
public:
    /// `name` is as for `DataFolder::File`.
    explicit DurableFile(std::string_view name);

    const std::filesystem::path& Path() const { return path; }
    bool Exists() const;
    /// Nothing when the file is missing or cannot be read.
    std::optional<std::string> Read() const;

    /// Replaces the content, making the folders on the way; does nothing when it is the same. A failure
    /// leaves the old file, is logged, and is listed by `FailedWrites`.
    bool Write(std::string_view content) const;
    /// Logs why the file is of no use, and renames it to NAME.damaged.
    void SetAside(std::string_view reason) const;
    void Remove() const;

    /// The names of the files whose latest write failed, so that the player can be told.
    static std::vector<std::string> FailedWrites();
    /// Whether any file was set aside in this run.
    static bool AnySetAside();

private:
    std::string name;
    std::filesystem::path path;
};

}  // namespace engine
