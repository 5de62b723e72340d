#pragma once

#include <string>
#include <vector>

namespace bake {

/// A program and its arguments. No shell ever sees them.
using Command = std::vector<std::string>;

Command operator+(Command command, const Command& more);

/// Runs a tool to its end and returns what it printed; throws with that text when it fails.
/// No more than `JobLimit()` tools run at once, however many threads ask.
std::string Run(const Command& command);

}  // namespace bake
