#pragma once

#include <filesystem>
#include <string_view>
#include <system_error>

#include "engine/core/Fault.h"
#include "engine/net/Package.h"

/// The downloaded packages, kept in the data folder by exact name and version. Only whole packages enter, and
/// one that is found damaged is dropped.
namespace engine::PackageCache {

std::filesystem::path Folder();
bool Contains(std::string_view name, int version);
/// Null when it is not there.
Asset<Package> Open(std::string_view name, int version);
/// A whole package that could not be written.
class WriteFault : public Fault {
public:
    WriteFault(const std::string& what, std::error_code error) : Fault(what), error(error) {}

    std::error_code error;
};

/// An unsafe name and bytes that are no whole package are each a `Fault`; a failed write is a `WriteFault`.
Asset<Package> Store(std::string_view name, int version, std::string_view bytes);

}  // namespace engine::PackageCache
