/*
 * Opens a zip, checks its listing against size limits and indexes its files by name without
 * extension. `Bytes` finds an entry through that index, unpacks it whole and tests its checksum,
 * and `Clip`, `Request` and both forms of `IsWhole` rest on it. The archive stays open as long as
 * the package does, since entries are read from it on demand.
 */
#include "engine/net/Package.h"

#include <algorithm>

#include <fmt/format.h>
#include <zip.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

constexpr std::uint64_t maxEntries = 10'000;
// Sizes are unpacked bytes: 32 << 20 is 33,554,432, so eight entries of the largest size just fill
// the total.
constexpr std::uint64_t maxEntryBytes = 32 << 20;
constexpr std::uint64_t maxTotalBytes = 256 << 20;

}  // namespace

Package::Package(const std::filesystem::path& file, std::string name)
    : Package(zip_open(file.c_str(), ZIP_RDONLY, nullptr), std::move(name), file) {}

// Takes ownership of `opened`, which may be null; that is reported as a `Fault`.
Package::Package(zip* opened, std::string packageName, std::string place)
    : name(std::move(packageName)), origin(std::move(place)), archive(opened, zip_discard) {
    if (!archive) throw Fault(fmt::format("{}: the package cannot be read", origin));
    const auto count = static_cast<std::uint64_t>(zip_get_num_entries(archive.get(), 0));
    std::uint64_t totalBytes = 0;
    for (std::uint64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0)
            throw Fault(fmt::format("{}: the package's list of entries is damaged", origin));
        totalBytes += entry.size;
        // The total cannot wrap around unnoticed: it was within its limit before this entry, and
        // an entry huge enough to wrap it fails its own limit here.
        if (count > maxEntries || entry.size > maxEntryBytes || totalBytes > maxTotalBytes)
            throw Fault(fmt::format("{}: the package is too large", origin));
        std::filesystem::path path = entry.name;
        // A folder's name ends in a slash, so it has no filename and is left out. When two names
        // differ only by extension, the first one stays.
        if (path.has_filename()) entries.emplace(path.replace_extension(), Entry{index, entry.size});
    }
}

Asset<Package> Package::OpenPacked(std::string_view name) {
    const auto file = Resources::Find(fmt::format("Packed/{}", name));
    return file ? std::make_shared<Package>(*file, std::string(name)) : nullptr;
}

std::vector<std::string> Package::EntryNames() const {
    std::vector<std::string> names;
    for (const auto& entry : entries) names.push_back(entry.first);
    return names;
}

std::optional<std::string> Package::Bytes(std::string_view entry) const {
    const auto found = entries.find(entry);
    if (found == entries.end()) return {};
    const auto [index, size] = found->second;
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive.get(), index, 0),
                                                                  zip_fclose);
    std::string bytes(size, '\0');
    // The checksum is only tested on reading past the end.
    char beyond = 0;
    // The second read must give exactly 0: a wrong checksum gives -1, and an entry longer than
    // listed gives 1.
    if (file && zip_fread(file.get(), bytes.data(), size) == std::ssize(bytes) &&
        zip_fread(file.get(), &beyond, 1) == 0)
        return bytes;
    Log::Error(fmt::format("{}: the entry \"{}\" is damaged", origin, entry));
    return {};
}

Asset<AudioClip> Package::Clip(std::string_view entry) const {
    std::optional<std::string> bytes = Bytes(entry);
    if (!bytes) return nullptr;
    return AudioClip::FromBytes(std::string(entry), std::move(*bytes), fmt::format("{}: {}", origin, entry));
}

std::shared_ptr<AssetRequest> Package::Request(std::string_view entry) const {
    return std::make_shared<AssetRequest>(Bytes(entry));
}

bool Package::IsWhole() const {
    return std::ranges::all_of(entries, [this](const auto& entry) { return Bytes(entry.first).has_value(); });
}

bool Package::IsWhole(std::string_view bytes, std::string_view name) {
    if (bytes.empty()) return false;
    // The source borrows `bytes` without copying, so they must stay in place until the temporary
    // package below is gone.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr);
    zip* opened = zip_open_from_source(source, ZIP_RDONLY, nullptr);
    // An opened archive owns its source; after a failed opening it is still ours to free. The null
    // then makes the constructor throw.
    if (!opened) zip_source_free(source);
    return Package(opened, std::string(name), std::string(name)).IsWhole();
}

}  // namespace engine
