/*
 * Draws a pitch between the two authored bounds, then plays the source if the save has effects
 * switched on.
 */
#include "localisation_sound/PitchRandomizer.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "story/model/SaveManager.h"

namespace quenby {

ENGINE_COMPONENT(PitchRandomizer);

void PitchRandomizer::Describe(engine::Type<PitchRandomizer>& type) {
    type.Field("pitchLower", &PitchRandomizer::pitchLower).Field("pitchUpper", &PitchRandomizer::pitchUpper);
}

void PitchRandomizer::SetUp() {
    const auto source = GetComponent<engine::AudioSource>();
    source->SetPitch(engine::Random::Between(pitchLower, pitchUpper));
    // Reads the save and not SoundManager's flag; without a stored value the default 0 keeps the
    // source silent.
    if (SaveManager::GetInt("SoundOn", 0) == 1) source->Play();
}

}  // namespace quenby
