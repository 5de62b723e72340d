#pragma once

#include "core/Cache.h"
#include "video/Storyboard.h"

namespace bake {

struct Film {
    Bytes mp4;
    /// The sound track again, for a player that shows only the pictures.
    Bytes ogg;
};

Film Shoot(const Storyboard& storyboard, const Cache& cache);

}  // namespace bake
