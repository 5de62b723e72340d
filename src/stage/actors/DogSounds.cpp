/*
 * Registers the dog's three sounds by name, so that events naming them find a handler.
 */
#include "stage/actors/DogSounds.h"

namespace quenby {

ENGINE_COMPONENT(DogSounds);

void DogSounds::Describe(engine::Type<DogSounds>& type) {
    type.Operation("Joy", &DogSounds::Joy)
        .Operation("Angry", &DogSounds::Angry)
        .Operation("Sad", &DogSounds::Sad);
}

}  // namespace quenby
