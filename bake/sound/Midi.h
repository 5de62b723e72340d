#pragma once

#include "core/Files.h"

namespace bake {

/// The length of a MIDI file of one tempo, to the nearest eighth note.
double MidiSeconds(const Bytes& midi);

}  // namespace bake
