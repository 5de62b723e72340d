#pragma once

#include <string_view>

namespace quenby {

/// Compares versions of two to four dotted numbers, in which a missing number ranks below any other. False
/// when either is no such version.
bool IsNewerVersion(std::string_view candidate, std::string_view present);

}  // namespace quenby
