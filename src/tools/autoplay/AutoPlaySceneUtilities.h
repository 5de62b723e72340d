#pragma once

#include "engine/ui/Button.h"

namespace quenby {

/// Hands the gameplay screen's panels, buttons and pace to the auto-player.
class AutoPlaySceneUtilities final : public engine::Component {
public:
    static void Describe(engine::Type<AutoPlaySceneUtilities>& type);

    void SetUp() override;

    engine::Ref<engine::Object> choicesser, choicesserQuest, choicesserClothes;
    engine::Ref<engine::Button> nextLineBtn, eolBtn, clothesConfirm, coinsConfirm;
    float autoPlaySpeed = 0.25f;
};

}  // namespace quenby
