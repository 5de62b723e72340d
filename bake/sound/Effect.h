#pragma once

#include "core/Sources.h"

namespace bake {

/// Follows an effect's recipe of sox layers (see docs/content.md), and gives the sound as Ogg.
Bytes SynthesiseEffect(const Source& recipe);

}  // namespace bake
