#pragma once

#include <stdexcept>
#include <string>

namespace bake {

/// A fault at a known place in a source file. Any other exception is blamed on the file as a whole.
class SourceError final : public std::runtime_error {
public:
    SourceError(const std::string& file, int line, const std::string& message)
        : std::runtime_error(file + ":" + std::to_string(line) + ": error: " + message) {}
};

}  // namespace bake
