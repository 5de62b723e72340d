#pragma once

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/render/Graphic.h"

namespace quenby {

/// Receives the animation events of a moment.
class MomentsSounds final : public engine::Component {
public:
    static void Describe(engine::Type<MomentsSounds>& type);

    /// Each clip gets a source of its own, so that they may overlap.
    void PlayNextSound();
    void AnimationEndEvent();
    void Vibrate();
    void GlitchOn() { SetMaterial(glitch); }
    void GlitchOff() { SetMaterial(normal); }

private:
    void SetMaterial(const engine::Asset<engine::Material>& material);

    std::vector<engine::Asset<engine::AudioClip>> audioInOrder;
    std::size_t counter = 0;
    std::vector<engine::Ref<engine::Graphic>> spriteMesh, spriteRenderer;
    engine::Asset<engine::Material> normal, glitch;
};

}  // namespace quenby
