#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Cuts at every separator and keeps the empty pieces, so there is always at least one.
std::vector<std::string> Split(std::string_view text, char separator);
/// The runs of characters between white space.
std::vector<std::string_view> Words(std::string_view text);
std::string_view Trim(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
inline bool Contains(std::string_view text, std::string_view piece) {
    return text.find(piece) != std::string_view::npos;
}

/// A decimal number, with an optional sign and white space around it. The locale plays no part.
std::optional<int> TryParseInt(std::string_view text);
std::optional<float> TryParseFloat(std::string_view text);
/// The same, but anything else is a `Fault`.
int ParseInt(std::string_view text);
float ParseFloat(std::string_view text);

}  // namespace engine
