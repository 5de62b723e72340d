/*
 * Keeps packages as files whose names hold both name and version. `Store` checks the bytes before
 * writing them, and `Open` checks the file again on the way out, removing it when it fails.
 */
#include "engine/net/PackageCache.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/DataFolder.h"
#include "engine/core/DurableFile.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"

namespace engine::PackageCache {
namespace {

constexpr std::string_view folderName = "PackageCache";

// The name becomes part of a file path, so separators, control characters and a leading dot are
// refused. Bytes are compared as unsigned, or those of non-ASCII letters could count as negative
// and be refused too.
bool IsSafeName(std::string_view name) {
    constexpr std::size_t maxLength = 200;
    const auto isForbidden = [](unsigned char c) { return c < ' ' || c == '/' || c == '\\'; };
    return !name.empty() && name.size() <= maxLength && name.front() != '.' &&
           std::ranges::none_of(name, isForbidden);
}

// Name "music" and version 3 give "PackageCache/music.3.zip".
DurableFile FileOf(std::string_view name, int version) {
    return DurableFile(fmt::format("{}/{}.{}.zip", folderName, name, version));
}

}  // namespace

std::filesystem::path Folder() {
    return DataFolder::File(folderName);
}

// This costs a full read of the package, and removes a damaged one, as `Open` does.
bool Contains(std::string_view name, int version) {
    return Open(name, version) != nullptr;
}

Asset<Package> Open(std::string_view name, int version) {
    if (!IsSafeName(name)) return nullptr;
    const DurableFile file = FileOf(name, version);
    if (!file.Exists()) return nullptr;
    try {
        auto package = std::make_shared<Package>(file.Path(), std::string(name));
        if (package->IsWhole()) return package;
    } catch (const Fault& fault) {
        Log::Error(fault.what());
    }
    // Reached both when the archive would not open and when an entry failed its checksum.
    file.Remove();
    return nullptr;
}

Asset<Package> Store(std::string_view name, int version, std::string_view bytes) {
    if (!IsSafeName(name)) throw Fault(fmt::format("\"{}\" is no name for a package", name));
    if (!Package::IsWhole(bytes, name)) throw Fault(fmt::format("{}: the package is damaged", name));
    const DurableFile file = FileOf(name, version);
    std::error_code error;
    if (!file.Write(bytes, error)) {
        throw WriteFault(fmt::format("{}: the package could not be stored ({})", name, error.message()),
                         error);
    }
    return std::make_shared<Package>(file.Path(), std::string(name));
}

}  // namespace engine::PackageCache
