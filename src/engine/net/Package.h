#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/net/AssetRequest.h"

struct zip;

namespace engine {

/// A named archive of assets: a zip file that is read in place. Entries go by their names without extension.
/// What was taken from a package outlives it.
class Package {
public:
    /// A file that is no package, or one of absurd size, is a `Fault`.
    Package(const std::filesystem::path& file, std::string name);
    /// The package of that name that came with the app, or null. A damaged one is a `Fault`.
    static Asset<Package> OpenPacked(std::string_view name);

    const std::string& Name() const { return name; }
    std::vector<std::string> EntryNames() const;
    bool Contains(std::string_view entry) const { return entries.contains(entry); }
    /// Nothing for a missing entry. A damaged one logs an error too.
    std::optional<std::string> Bytes(std::string_view entry) const;
    Asset<AudioClip> Clip(std::string_view entry) const;
    std::shared_ptr<AssetRequest> Request(std::string_view entry) const;
    /// Reads every entry against its checksum.
    bool IsWhole() const;
    /// The same for a package that is not in a file yet. Bytes that are no package are a `Fault`.
    static bool IsWhole(std::string_view bytes, std::string_view name);

private:
    struct Entry {
        std::uint64_t index, size;
    };

    Package(zip* opened, std::string name, std::string origin);

    std::string name, origin;
    std::unique_ptr<zip, void (*)(zip*)> archive;
    std::map<std::string, Entry, std::less<>> entries;
};

}  // namespace engine
