/*
 * Gives the auto-player the story scene's panels, buttons and pace, and marks the button green
 * when a run is already on.
 */
#include "tools/autoplay/AutoPlaySceneUtilities.h"

#include "tools/autoplay/AutoPlay.h"

namespace quenby {

ENGINE_COMPONENT(AutoPlaySceneUtilities);

void AutoPlaySceneUtilities::Describe(engine::Type<AutoPlaySceneUtilities>& type) {
    type.Field("choicesser", &AutoPlaySceneUtilities::choicesser)
        .Field("choicesserQuest", &AutoPlaySceneUtilities::choicesserQuest)
        .Field("choicesserClothes", &AutoPlaySceneUtilities::choicesserClothes)
        .Field("nextLineBtn", &AutoPlaySceneUtilities::nextLineBtn)
        .Field("eolBtn", &AutoPlaySceneUtilities::eolBtn)
        .Field("clothesConfirm", &AutoPlaySceneUtilities::clothesConfirm)
        .Field("coinsConfirm", &AutoPlaySceneUtilities::coinsConfirm)
        .Field("autoPlaySpeed", &AutoPlaySceneUtilities::autoPlaySpeed)
        .Operation("AutoPlayButton", &AutoPlay::SwitchBy)
        .Operation("AnswerButton", &AutoPlay::Answer);
}

void AutoPlaySceneUtilities::SetUp() {
    const auto player = AutoPlay::instance;
    // An AutoPlay must have been set up before this, or nothing is handed over.
    if (!player) return;
    player->CopyUtilitiesFrom(*this);
    // Set even without a run, so one started later does not keep the slower pace that a chat may
    // have left, such as 2 seconds.
    player->autoPlaySpeed = autoPlaySpeed;
    if (player->IsPlaying()) AutoPlay::ShowRunning("FPSCounter/AutoPlay");
}

}  // namespace quenby
