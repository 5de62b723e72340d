#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Label;
}

namespace quenby {

/// Shows a tester the frame rate, coloured by how good it is, and the name of the scene or screen.
class FrameRateOverlay final : public engine::Component {
public:
    static void Describe(engine::Type<FrameRateOverlay>& type);

    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    /// The scene to name from the next refresh on.
    std::string shouldUpdateWithScene;

private:
    void Refresh();

    float updateInterval = 0.5f;
    engine::Ref<engine::Object> autoPlayBtn;
    float accum = 0;
    int frames = 0;
    float timeleft = 0;
    engine::Ref<engine::Label> textFPS;
    std::string sceneName, sceneNumber;
};

}  // namespace quenby
