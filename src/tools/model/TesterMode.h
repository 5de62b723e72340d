#pragma once

namespace quenby {

/// Whether the player's name contains the tester code.
bool IsTesterMode();
/// Whether the player's whole name is the code that unlocks chapters on the end menu.
bool HasTesterUnlockName();

}  // namespace quenby
