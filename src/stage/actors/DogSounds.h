#pragma once

#include "engine/scene/Component.h"

namespace quenby {

/// Takes the animation events of a dog, who says nothing.
class DogSounds final : public engine::Component {
public:
    static void Describe(engine::Type<DogSounds>& type);

    void Joy() {}
    void Angry() {}
    void Sad() {}
};

}  // namespace quenby
