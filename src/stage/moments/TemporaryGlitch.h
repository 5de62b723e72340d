#pragma once

#include "engine/render/Image.h"

namespace quenby {

/// Flashes the glitch material over a background image.
class TemporaryGlitch final : public engine::Component {
public:
    static void Describe(engine::Type<TemporaryGlitch>& type);

    void StartGlitching() { StartRoutine(Flash()); }

private:
    engine::Routine Flash();

    engine::Ref<engine::Image> background;
    engine::Asset<engine::Material> glitchMaterial;
};

}  // namespace quenby
