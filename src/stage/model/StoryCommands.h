#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "story/model/ActionStory.h"

namespace quenby {

/// A command that scene files may attach to a line, a question or an answer, with what it reads of its
/// parameters.
struct StoryCommand {
    std::string_view name;
    /// A letter for each parameter, in order: 't' any text, 'n' a whole number, 's' "On" or "Off", 'm' a
    /// moment step. "*" takes anything, and any number of them.
    std::string_view parameters;
};

/// Every command that the stage carries out.
std::span<const StoryCommand> StoryCommands();
/// Nothing for a name that no command has.
const StoryCommand* FindStoryCommand(std::string_view name);
/// What is wrong with the parameters written for the command, in words for a writer; nothing when they fit.
std::optional<std::string> ParameterMistake(const StoryCommand& command, const ActionStory& action);

}  // namespace quenby
