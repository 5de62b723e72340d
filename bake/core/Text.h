#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

std::string Trim(std::string_view text);

/// The pieces between separators, leaving out empty ones.
std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\r\n");

std::optional<double> ParseNumber(std::string_view text);

/// The line, counted from 1, that holds the byte at `offset`.
int LineAt(std::string_view text, size_t offset);

}  // namespace bake
