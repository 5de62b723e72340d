#pragma once

#include <filesystem>
#include <string_view>

namespace tests {

/// A fresh folder that is removed with everything in it.
class TempFolder {
public:
    TempFolder();
    TempFolder(const TempFolder&) = delete;
    ~TempFolder();

    const std::filesystem::path& Path() const { return path; }
    /// Writes a file under the folder, making the folders on the way, and answers its path.
    std::filesystem::path Write(std::string_view name, std::string_view content) const;

private:
    std::filesystem::path path;
};

}  // namespace tests
