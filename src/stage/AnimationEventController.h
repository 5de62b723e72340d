#pragma once

#include "engine/scene/Component.h"

namespace quenby {

class ScenaControler;

/// The operations that authored animations call to move the story on.
class AnimationEventController final : public engine::Component {
public:
    static void Describe(engine::Type<AnimationEventController>& type);

    /// Makes the move that the transition cover was closed for.
    void GoToNextScene();

    void Start() override;

private:
    engine::Ref<ScenaControler> _scenaControler;
};

}  // namespace quenby
