#pragma once

#include "menus/model/Quest.h"

/// Both read the quest catalogue in the chosen language. One that cannot be read is logged and gives no
/// quest.
namespace quenby::Parser {

/// Draws a new day's quest, and clears the saved progress and claim.
std::shared_ptr<Quest> GetRandomQuest();
/// The quest that was drawn last, with its saved claim.
std::shared_ptr<Quest> GetOnGoingQuest();

}  // namespace quenby::Parser
