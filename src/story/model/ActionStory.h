#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Xml.h"

namespace quenby {

/// A command of a line or an answer, written as its function and parameters joined by "_".
struct ActionStory {
    ActionStory() = default;
    explicit ActionStory(std::string_view actionFormat, engine::Place place = {}) : place(place) {
        SetAction(actionFormat);
    }

    void SetAction(std::string_view actionFormat);
    /// One that the command was written without is a `Fault`.
    const std::string& Parameter(std::size_t index) const;

    /// Empty when there is no command.
    std::string function;
    std::vector<std::string> listParameter;
    /// Where the command is written, when it comes from a file.
    engine::Place place;
};

}  // namespace quenby
