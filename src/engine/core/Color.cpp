/*
 * Converts colours between hexadecimal text and channels from 0 to 1.
 */
#include "engine/core/Color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {

std::optional<Color> Color::FromHex(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    // Up to four digits after the sign are the short form, where each counts twice: "#1af" becomes
    // "11aaff", then "11aaffff" with full alpha.
    const bool isShort = text.size() <= 5;
    std::string digits;
    for (const char digit : text.substr(1)) digits.append(isShort ? 2 : 1, digit);
    if (digits.size() == 6) digits += "ff";

    unsigned value = 0;
    const char* end = digits.data() + digits.size();
    // A character that is no hexadecimal digit stops the parse before the end.
    if (digits.size() != 8 || std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
    const auto channel = [value](int shift) { return static_cast<float>(value >> shift & 0xff) / 255; };
    return Color{channel(24), channel(16), channel(8), channel(0)};
}

std::string Color::ToHex() const {
    const auto byte = [](float channel) { return std::lrint(std::clamp(channel, 0.f, 1.f) * 255); };
    return fmt::format("#{:02X}{:02X}{:02X}", byte(r), byte(g), byte(b));
}

}  // namespace engine
