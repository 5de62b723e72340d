#pragma once

#include "engine/ui/Button.h"

namespace quenby {

/// Hands the chat screen's panel and buttons to the auto-player. A run that enters a chat speeds the game up.
class AutoPlayChatUtilities final : public engine::Component {
public:
    static void Describe(engine::Type<AutoPlayChatUtilities>& type);

    void SetUp() override;

    engine::Ref<engine::Object> choicesser;
    engine::Ref<engine::Button> nextLineBtn, timeScaleButton, coinsConfirm;
    float autoPlaySpeed = 2;
};

}  // namespace quenby
