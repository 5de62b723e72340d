#include "host/Albums.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "host/Desktop.h"

using namespace engine;
namespace fs = std::filesystem;

namespace host {
namespace {

const std::string& PlainName(const std::string& name) {
    if (!IsSafeRelativePath(name) || Contains(name, "/")) throw Fault(fmt::format("\"{}\" is no name", name));
    return name;
}

}  // namespace

std::string Albums::InsertImage(const std::string& png, const std::string& title, const std::string&) {
    return Store(png, ownAlbum, title);
}

fs::path Albums::Copy(const fs::path& file, const std::string& album) {
    const fs::path inside = fs::relative(file, DataFolder::Path());
    const std::string png = ReadFile(DataFolder::File(inside.string())).value_or("");
    if (!png.starts_with("\x89PNG")) throw Fault(file.string() + " is no picture");
    return Store(png, album, file.stem());
}

fs::path Albums::Store(const std::string& png, const std::string& album, const std::string& title) {
    const fs::path folder = desktop.PicturesFolder() / PlainName(album);
    fs::path file = folder / (PlainName(title) + ".png");
    for (int copy = 2; fs::exists(file); ++copy) file = folder / fmt::format("{}-{}.png", title, copy);
    fs::create_directories(folder);
    if (!(std::ofstream(file, std::ios::binary) << png << std::flush)) {
        fs::remove(file);
        throw Fault(file.string() + " cannot be written");
    }
    return file;
}

}  // namespace host
