#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>

#include "engine/core/Fault.h"
#include "support/TempFolder.h"

// What the fuzz targets share. Each hands the bytes to a reader as the game does: the reader may refuse them
// with a `Fault`, but anything else that escapes, and any report of a sanitizer, is a finding.

namespace fuzz {

inline std::string_view Bytes(const std::uint8_t* data, std::size_t size) {
    return {reinterpret_cast<const char*>(data), size};
}

/// A folder of the target's own, removed when it ends.
inline const tests::TempFolder& Folder() {
    static const tests::TempFolder folder;
    return folder;
}

/// The bytes before the first zero byte, and those after it.
inline std::pair<std::string_view, std::string_view> SplitAtZero(std::string_view bytes) {
    const std::size_t zero = bytes.find('\0');
    if (zero == std::string_view::npos) return {bytes, {}};
    return {bytes.substr(0, zero), bytes.substr(zero + 1)};
}

/// Runs the reader, and drops the faults that it reported or threw.
template <class Read>
void Refusing(const Read& read) {
    try {
        read();
    } catch (const engine::Fault&) {
    }
    engine::Faults::Take();
}

}  // namespace fuzz
