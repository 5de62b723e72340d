#include "stage/AnimationEventController.h"

#include "story/model/StoryState.h"
#include "story/navigation/ScenaControler.h"

namespace quenby {

ENGINE_COMPONENT(AnimationEventController);

void AnimationEventController::Describe(engine::Type<AnimationEventController>& type) {
    type.Operation("GoToNextScene", &AnimationEventController::GoToNextScene);
}

void AnimationEventController::Start() {
    _scenaControler = ScenaControler::OfScreen();
}

void AnimationEventController::GoToNextScene() {
    switch (GlobalVariables::isNextScene) {
        case ScenaControler::NextScene:
            return _scenaControler->GoToNextSceneAfterAnima();
        case ScenaControler::EndMenu:
            return _scenaControler->GoToEndMenuAfterAnim();
        case ScenaControler::EditorCharacter:
            return _scenaControler->GoToEditorCharacterAfterAnim();
        case ScenaControler::Blog:
            return _scenaControler->GoToBlogAfterAnim();
        case ScenaControler::Rating:
            return _scenaControler->GoToRatingAfterAnim();
        default:
            return _scenaControler->GoToHomeAfterAnim();
    }
}

}  // namespace quenby
