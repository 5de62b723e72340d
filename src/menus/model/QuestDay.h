#pragma once

#include "engine/core/DateTime.h"

namespace quenby {

/// Makes the quest of that moment's day the current one. Answers whether it is a new day, with a new quest.
bool EstablishQuest(engine::DateTime now);

}  // namespace quenby
