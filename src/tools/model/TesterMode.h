#pragma once

namespace quenby {

/// Whether the player's name contains the tester code.
bool IsTesterMode();
/// False while the name is not known yet, which is when the tester's objects stay.
bool IsOrdinaryPlayer();
/// Whether the player's whole name is the code that unlocks chapters on the end menu.
bool HasTesterUnlockName();

}  // namespace quenby
