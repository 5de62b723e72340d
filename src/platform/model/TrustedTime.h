#pragma once

#include "engine/core/DateTime.h"

namespace quenby {

/// The trusted time as the game counts it. It follows the server's answers, but never steps back with one,
/// and never moves on by more than the device's clock saw pass since the answer before. So a server whose
/// clock steps back, or back and forward again, shortens no wait and brings no day twice; one that stays
/// behind is followed at its own pace, from where the game's time stood. Kept in the preferences, across
/// runs.
namespace TrustedTime {

/// Takes the server's answer, read when the device's clock showed `device`, and gives the game's time.
engine::DateTime Take(engine::DateTime answer, engine::DateTime device);

}  // namespace TrustedTime
}  // namespace quenby
