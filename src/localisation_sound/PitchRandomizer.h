#pragma once

#include "engine/scene/Component.h"

namespace quenby {

/// Plays its object's audio source once, at a random pitch, when the object first appears.
class PitchRandomizer final : public engine::Component {
public:
    static void Describe(engine::Type<PitchRandomizer>& type);

    void SetUp() override;

private:
    float pitchLower = 1, pitchUpper = 1;
};

}  // namespace quenby
