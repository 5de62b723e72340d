/*
 * Splits a command such as "Show_Boar_2" into the function "Show" and the parameters "Boar" and
 * "2". Parsing only logs what looks wrong; a missing parameter becomes a fault when it is asked
 * for.
 */
#include "story/model/ActionStory.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "stage/model/StoryCommands.h"

namespace quenby {

void ActionStory::SetAction(std::string_view actionFormat) {
    if (actionFormat.empty()) {
        const std::string where = place.file.empty() ? "" : fmt::format(" ({})", place.ToString());
        return engine::Log::Error("Action prazana string." + where);
    }
    // Every underscore separates, so neither a function nor a parameter can contain one.
    const std::vector<std::string> pieces = engine::Split(actionFormat, '_');
    function = pieces.front();
    listParameter.insert(listParameter.end(), pieces.begin() + 1, pieces.end());
    if (pieces.size() != 1) return;
    // A command that takes no parameters is written so: only the others are in error.
    const StoryCommand* command = FindStoryCommand(function);
    // An unknown function counts as an error here as well, since nothing shows that it takes no
    // parameters.
    const bool takesNone = command && command->parameters.empty();
    engine::Log::Write(takesNone ? engine::Log::Kind::Info : engine::Log::Kind::Error,
                       "Action bez parametara: " + function);
}

const std::string& ActionStory::Parameter(std::size_t index) const {
    if (index < listParameter.size()) return listParameter[index];
    // Indices start at 0 but the message counts from 1: a missing Parameter(0) is reported as
    // parameter 1.
    throw engine::Fault(fmt::format("the action \"{}\" lacks its parameter {}", function, index + 1));
}

}  // namespace quenby
