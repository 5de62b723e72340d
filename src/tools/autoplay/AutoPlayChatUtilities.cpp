/*
 * Gives the auto-player the chat screen's controls and, if a run is on, adjusts the pace and marks
 * the button as running.
 */
#include "tools/autoplay/AutoPlayChatUtilities.h"

#include "tools/autoplay/AutoPlay.h"

namespace quenby {

ENGINE_COMPONENT(AutoPlayChatUtilities);

void AutoPlayChatUtilities::Describe(engine::Type<AutoPlayChatUtilities>& type) {
    type.Field("choicesser", &AutoPlayChatUtilities::choicesser)
        .Field("nextLineBtn", &AutoPlayChatUtilities::nextLineBtn)
        .Field("timeScaleButton", &AutoPlayChatUtilities::timeScaleButton)
        .Field("coinsConfirm", &AutoPlayChatUtilities::coinsConfirm)
        .Field("autoPlaySpeed", &AutoPlayChatUtilities::autoPlaySpeed)
        .Operation("AutoPlayButton", &AutoPlay::SwitchBy)
        .Operation("AnswerButton", &AutoPlay::Answer);
}

void AutoPlayChatUtilities::SetUp() {
    const auto player = AutoPlay::instance;
    if (!player) return;
    player->CopyUtilitiesFrom(*this);
    // The controls are handed over even without a run, so that one started later presses this
    // screen's buttons. The time scale and the pace change only during a run.
    if (!player->IsPlaying()) return;
    timeScaleButton->Click();
    player->autoPlaySpeed = autoPlaySpeed;
    AutoPlay::ShowRunning("HolderFPS/Button");
}

}  // namespace quenby
