#pragma once

#include <filesystem>
#include <string_view>

#include "engine/net/Package.h"

/// The downloaded packages, kept in the data folder by exact name and version. Only whole packages enter, and
/// one that is found damaged is dropped.
namespace engine::PackageCache {

std::filesystem::path Folder();
bool Contains(std::string_view name, int version);
/// Null when it is not there.
Asset<Package> Open(std::string_view name, int version);
/// An unsafe name, bytes that are no whole package and a failed write are each a `Fault`.
Asset<Package> Store(std::string_view name, int version, std::string_view bytes);

}  // namespace engine::PackageCache
