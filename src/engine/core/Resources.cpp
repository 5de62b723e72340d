/*
 * Finds and reads files under an ordered list of root folders. `Configure` sets the roots and the
 * project prefix that the lookups rely on; until then there are no roots, and nothing is found.
 * `Find` and `FindText` differ only in the extensions that they hand to `FindAny`, which tries
 * `FindIn` on one root after another.
 */
#include "engine/core/Resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <set>
#include <span>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"

namespace fs = std::filesystem;

namespace engine {

bool IsSafeRelativePath(std::string_view path) {
    if (path.empty() || path.starts_with('/') || path.find('\0') != std::string_view::npos) return false;
    // Only a whole piece counts: "a/../b" is refused, but "a..b/c" passes.
    return std::ranges::count(Split(path, '/'), "..") == 0;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    const auto size = fs::file_size(file, error);
    if (error) return std::nullopt;
    if (size > largestFile) {
        Log::Error(fmt::format("{}: is damaged: it is over {} bytes", file.string(), largestFile));
        return std::nullopt;
    }
    std::string bytes(size, '\0');
    // A file that became shorter since its size was taken fails here. An empty file gives an empty
    // string, not nothing.
    if (!std::ifstream(file, std::ios::binary).read(bytes.data(), std::ssize(bytes))) return std::nullopt;
    return bytes;
}

fs::path ProgramFolder() {
    return fs::read_symlink("/proc/self/exe").parent_path();
}

namespace Resources {
namespace {

constexpr std::array textExtensions{".xml", ".json", ".txt"};

std::vector<fs::path> roots;
std::string projectPrefix;

std::string_view WithoutProject(std::string_view path) {
    // The prefix ends in a slash, so a folder whose name merely begins like the project folder is
    // left as it is.
    return path.starts_with(projectPrefix) ? path.substr(projectPrefix.size()) : path;
}

std::optional<fs::path> FindIn(const fs::path& root, std::string_view path,
                               std::span<const char* const> extensions) {
    path = WithoutProject(path);
    if (!IsSafeRelativePath(path)) return std::nullopt;
    for (const char* extension : extensions) {
        std::error_code error;
        // The extension is added to the end and replaces nothing: "a.b" is looked for as
        // "a.b.xml".
        fs::path file = root / path += extension;
        if (fs::is_regular_file(file, error)) return file;
    }
    return std::nullopt;
}

std::optional<fs::path> FindAny(std::string_view path, std::span<const char* const> extensions) {
    // The folder outweighs the extension: a .txt in the first root wins over a .xml in the second.
    for (const fs::path& root : roots) {
        if (auto file = FindIn(root, path, extensions)) return file;
    }
    return std::nullopt;
}

}  // namespace

void Configure(std::vector<fs::path> folders, std::string projectFolder) {
    roots = std::move(folders);
    projectPrefix = std::move(projectFolder) + "/";
}

std::optional<fs::path> Find(std::string_view path) {
    return FindAny(path, std::array{""});
}

std::optional<fs::path> FindText(std::string_view path) {
    return FindAny(path, textExtensions);
}

std::optional<std::string> LoadText(std::string_view path) {
    const auto file = FindText(path);
    return file ? ReadFile(*file) : std::nullopt;
}

std::string ChooseText(std::string path, std::string standIn) {
    for (const fs::path& root : roots) {
        // `path` is tested first, so it wins when both lie in the same root. When `standIn` comes
        // first, `FindText` checks that `path` exists at all.
        if (FindIn(root, path, textExtensions)) break;
        if (FindIn(root, standIn, textExtensions)) return FindText(path) ? standIn : path;
    }
    return path;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    // The set sorts the paths and merges one that occurs in several roots.
    std::set<std::string> paths;
    for (const fs::path& root : roots) {
        std::error_code error;
        // A root without this folder sets `error` and gives an empty iteration.
        for (const auto& entry : fs::recursive_directory_iterator(root / WithoutProject(folder), error)) {
            if (entry.path().extension() != extension) continue;
            paths.insert(entry.path().lexically_relative(root).replace_extension());
        }
    }
    return {paths.begin(), paths.end()};
}

}  // namespace Resources
}  // namespace engine
