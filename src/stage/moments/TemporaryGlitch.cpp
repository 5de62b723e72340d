/*
 * Puts the glitch material on the background for half a second and then clears it, in a routine
 * that StartGlitching launches and that goes on over later frames.
 */
#include "stage/moments/TemporaryGlitch.h"

namespace quenby {

ENGINE_COMPONENT(TemporaryGlitch);

void TemporaryGlitch::Describe(engine::Type<TemporaryGlitch>& type) {
    type.Field("background", &TemporaryGlitch::background)
        .Field("glitchMaterial", &TemporaryGlitch::glitchMaterial)
        .Operation("StartGlitching", &TemporaryGlitch::StartGlitching);
}

engine::Routine TemporaryGlitch::Flash() {
    background->SetMaterial(glitchMaterial);
    co_await engine::Seconds(0.5);
    background->ClearMaterial();
}

}  // namespace quenby
