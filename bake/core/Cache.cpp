/*
 * Keeps baked results in files named by their digest, and makes a result only when no usable entry
 * exists. FetchAll first looks without a lock, then locks that one entry and looks again, so that
 * whoever had to wait picks up what the other has stored. An entry that does not parse counts as
 * absent and is made anew.
 */
#include "core/Cache.h"

#include <optional>
#include <sstream>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace bake {
namespace {

/// Only saves work: entries are written atomically, so a lock that cannot be had does no harm.
class EntryLock {
public:
    explicit EntryLock(const fs::path& entry)
        : path(entry.string() + ".lock"), file(open(path.c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0666)) {
        // The lock belongs to the opened file, and each EntryLock opens its own, so threads of one
        // process hold each other back just as separate processes do.
        if (file >= 0) flock(file, LOCK_EX);
    }
    ~EntryLock() {
        unlink(path.c_str());
        if (file >= 0) close(file);
    }
    EntryLock(const EntryLock&) = delete;
    EntryLock& operator=(const EntryLock&) = delete;

private:
    std::string path;
    int file;
};

// An entry is a line that gives the size of each result, followed by the results.
void Store(const fs::path& path, const std::vector<Bytes>& results) {
    Bytes entry;
    // Results of 3 and 5 bytes give the line "3 5 ", from which Load finds where each begins.
    for (const Bytes& result : results) entry += std::to_string(result.size()) + " ";
    entry += "\n";
    for (const Bytes& result : results) entry += result;
    WriteFile(path, entry);
}

std::optional<std::vector<Bytes>> Load(const fs::path& path) {
    if (!fs::exists(path)) return std::nullopt;
    const Bytes entry = ReadFile(path);
    const size_t lineEnd = entry.find('\n');
    if (lineEnd == Bytes::npos) return std::nullopt;

    std::vector<Bytes> results;
    std::istringstream sizes(entry.substr(0, lineEnd));
    size_t at = lineEnd + 1;
    for (size_t size = 0; sizes >> size; at += size) {
        // Here `at` is never past the end, so the subtraction cannot wrap, while `at + size`
        // could.
        if (size > entry.size() - at) return std::nullopt;
        results.push_back(entry.substr(at, size));
    }
    // The sizes must account for every byte, so a shortened entry is refused.
    if (results.empty() || at != entry.size()) return std::nullopt;
    return results;
}

}  // namespace

std::vector<Bytes> Cache::FetchAll(const Digest& key, const std::function<std::vector<Bytes>()>& make) const {
    const fs::path entry = folder / key.Hex();
    if (auto results = Load(entry)) return std::move(*results);

    fs::create_directories(folder);
    const EntryLock lock(entry);
    if (auto results = Load(entry)) return std::move(*results);
    std::vector<Bytes> results = make();
    Store(entry, results);
    return results;
}

Bytes Cache::Fetch(const Digest& key, const std::function<Bytes()>& make) const {
    return FetchAll(key, [&] { return std::vector{make()}; }).front();
}

}  // namespace bake
