#pragma once

#include "core/Cache.h"
#include "core/Sources.h"

namespace bake {

Digest ScoreKey(const Source& score);

/// Plays an ABC score through the sound font, and gives it as a levelled Ogg loop.
Bytes PlayScore(const Source& score, const Cache& cache);

}  // namespace bake
