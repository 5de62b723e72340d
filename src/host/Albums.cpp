/*
 * Writes PNG pictures into album folders under the place that the desktop names. `InsertImage` and
 * `Copy` both end in `Store`, which checks the names and then tries numbered file names until one
 * is free.
 */
#include "host/Albums.h"

#include <fmt/format.h>

#include "engine/core/DataFolder.h"
#include "engine/core/DurableFile.h"
#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "host/Desktop.h"

using namespace engine;
namespace fs = std::filesystem;

namespace host {
namespace {

const std::string& PlainName(const std::string& name) {
    // Album and title each become a single part of a path, so a slash is refused even where a
    // relative path could have one.
    if (!IsSafeRelativePath(name) || Contains(name, "/")) throw Fault(fmt::format("\"{}\" is no name", name));
    return name;
}

/// Whatever is at the name, a link that leads nowhere too, keeps it.
bool IsTaken(const fs::path& file) {
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

}  // namespace

std::string Albums::InsertImage(const std::string& png, const std::string& title, const std::string&) {
    return Store(png, ownAlbum, title);
}

fs::path Albums::Copy(const fs::path& file, const std::string& album) {
    const fs::path inside = fs::relative(file, DataFolder::Path());
    // A file that cannot be read becomes an empty text, which fails the signature test below.
    const std::string png = ReadFile(DataFolder::File(inside.string())).value_or("");
    if (!png.starts_with("\x89PNG")) throw Fault(file.string() + " is no picture");
    return Store(png, album, file.stem());
}

fs::path Albums::Store(const std::string& png, const std::string& album, const std::string& title) {
    const auto [root, below] = desktop.PicturesFolder();
    const fs::path folder = below / PlainName(album);
    const std::string& plain = PlainName(title);
    for (int copy = 1;; ++copy) {
        // The names tried are cat.png, cat-2.png, cat-3.png and so on.
        const fs::path name = folder / (copy == 1 ? plain + ".png" : fmt::format("{}-{}.png", plain, copy));
        if (IsTaken(root / name)) continue;
        const std::error_code error = WriteBelow(root, name, png, Existing::Keep);
        // Another program can take the name between the check and the write, in which case the
        // next number is tried.
        if (error == std::errc::file_exists) continue;
        if (error)
            throw Fault(fmt::format("{} cannot be written ({})", (root / name).string(), error.message()));
        return root / name;
    }
}

}  // namespace host
