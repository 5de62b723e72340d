/*
 * Reads and writes whole files, throwing on failure, and lends tools a folder that vanishes with
 * its Scratch.
 */
#include "core/Files.h"

#include <atomic>
#include <cstdlib>
#include <fstream>

#include <fmt/core.h>
#include <unistd.h>

namespace bake {

Bytes ReadFile(const fs::path& path) {
    Bytes bytes(fs::file_size(path), '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(bytes.data(), std::ssize(bytes))) throw std::runtime_error("cannot read " + path.string());
    return bytes;
}

void WriteFile(const fs::path& path, std::string_view bytes) {
    static std::atomic<int> count;
    fs::create_directories(path.parent_path());
    // The process and the count keep names apart. The file lies beside its target because a rename
    // cannot cross file systems.
    const fs::path unfinished = path.parent_path() / fmt::format(".unfinished-{}-{}", getpid(), ++count);
    std::ofstream file(unfinished, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing flushes the last bytes, so a full disk may show only now, and the check has to come
    // after.
    file.close();
    if (!file) {
        fs::remove(unfinished);
        throw std::runtime_error("cannot write " + path.string());
    }
    fs::rename(unfinished, path);
}

Scratch::Scratch() {
    std::string pattern = fs::temp_directory_path() / "quenby-bake-XXXXXX";
    // mkdtemp replaces the X's within the string, which then holds the real path.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make the folder " + pattern);
    folder = pattern;
}

Scratch::~Scratch() {
    std::error_code ignored;
    fs::remove_all(folder, ignored);
}

std::string Scratch::Write(const std::string& name, std::string_view bytes) const {
    WriteFile(folder / name, bytes);
    return Path(name);
}

}  // namespace bake
