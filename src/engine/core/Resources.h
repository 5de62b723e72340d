#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Whether a name from content, a save or the network stays inside the folder that it is joined to.
bool IsSafeRelativePath(std::string_view path);
/// More than any file of the game or of the player holds: a larger one is damaged, and is not read.
inline constexpr std::uintmax_t largestFile = std::uintmax_t(256) << 20;
/// The whole file, or nothing when it cannot be read or is larger than `largestFile`.
std::optional<std::string> ReadFile(const std::filesystem::path& file);
/// The folder of the running program.
std::filesystem::path ProgramFolder();

/// The files packed with the app, by their path under the resource folders.
namespace Resources {

/// The folders are searched in order. A path may begin with `projectFolder`, which stands for them.
void Configure(std::vector<std::filesystem::path> folders, std::string projectFolder);

/// The file at `path`, extension included.
std::optional<std::filesystem::path> Find(std::string_view path);
/// The text resource at `path`: a file ending in .xml, .json or .txt.
std::optional<std::filesystem::path> FindText(std::string_view path);
std::optional<std::string> LoadText(std::string_view path);
/// `standIn` when both are text resources and it lies in an earlier folder; otherwise `path`.
std::string ChooseText(std::string path, std::string standIn);
/// The paths of the files with that extension anywhere under `folder`, sorted, without the extension.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

}  // namespace Resources
}  // namespace engine
