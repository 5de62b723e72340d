/*
 * Folds inputs into a running hash and prints it as hex digits.
 */
#include "core/Digest.h"

#include <fmt/core.h>

namespace bake {

Digest& Digest::Add(std::string_view input) {
    // The length keeps "ab", "c" apart from "a", "bc".
    Mix(std::to_string(input.size()) + ":");
    Mix(input);
    return *this;
}

std::string Digest::Hex() const {
    return fmt::format("{:032x}", value);
}

void Digest::Mix(std::string_view bytes) {
    constexpr Value prime = Value{1} << 88 | 0x13b;
    for (const unsigned char byte : bytes) value = (value ^ byte) * prime;
}

}  // namespace bake
