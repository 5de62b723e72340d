#pragma once

#include <map>
#include <string>

#include "core/Files.h"

namespace bake {

/// A zip archive of the entries, stored as they are and undated, so that equal entries give equal bytes.
Bytes Zip(const std::map<std::string, Bytes>& entries);

}  // namespace bake
