/*
 * Compares the player's name with two codes from the settings, reading both afresh on each call.
 */
#include "tools/model/TesterMode.h"

#include "engine/core/Settings.h"
#include "engine/core/Strings.h"
#include "story/model/PlayerProfile.h"

namespace quenby {

// An empty code switches the feature off.

bool IsTesterMode() {
    const std::string code = engine::Settings::GetString("testerCode");
    return !code.empty() && engine::Contains(GlobalVariables::strMyName, code);
}

bool IsOrdinaryPlayer() {
    // An empty name gives false here and in IsTesterMode, so the two are not opposites.
    return !GlobalVariables::strMyName.empty() && !IsTesterMode();
}

bool HasTesterUnlockName() {
    const std::string code = engine::Settings::GetString("testerUnlockCode");
    return !code.empty() && GlobalVariables::strMyName == code;
}

}  // namespace quenby
