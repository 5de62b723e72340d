#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quenby {

/// A command of a line or an answer, written as its function and parameters joined by "_".
struct ActionStory {
    ActionStory() = default;
    explicit ActionStory(std::string_view actionFormat) { SetAction(actionFormat); }

    void SetAction(std::string_view actionFormat);
    /// One that the command was written without is a `Fault`.
    const std::string& Parameter(std::size_t index) const;

    /// Empty when there is no command.
    std::string function;
    std::vector<std::string> listParameter;
};

}  // namespace quenby
