/*
 * Makes a uniquely named folder, writes files into it and deletes it at the end.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <fstream>

namespace fs = std::filesystem;

namespace tests {

TempFolder::TempFolder() {
    // mkdtemp replaces the six X's in place, so the string must be writable and holds the real
    // name afterwards.
    std::string pattern = fs::temp_directory_path() / "quenby-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(path, ignored);
}

fs::path TempFolder::Write(std::string_view name, std::string_view content) const {
    const fs::path file = path / name;
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

}  // namespace tests
