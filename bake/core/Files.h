#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace bake {

namespace fs = std::filesystem;

/// The contents of a file.
using Bytes = std::string;

Bytes ReadFile(const fs::path& path);

/// Makes the file's folders, and replaces it in one step: no reader sees half of it.
void WriteFile(const fs::path& path, std::string_view bytes);

/// A temporary folder for the files that tools pass to each other.
class Scratch {
public:
    Scratch();
    ~Scratch();
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::string Path(const std::string& name) const { return folder / name; }
    /// Returns the path of the new file.
    std::string Write(const std::string& name, std::string_view bytes) const;
    Bytes Read(const std::string& name) const { return ReadFile(folder / name); }

private:
    fs::path folder;
};

}  // namespace bake
