/*
 * Passes the calls that authored animations make on to the scene control, the story manager or the
 * actor manager. `Start` looks these up once, and most operations go straight through the stored
 * references, so they rely on `Start` having run. Some operations first check the name of the
 * object that carries the component, since one clip can serve several figures.
 */
#include "stage/AnimationEventController.h"

#include "localisation_sound/SoundManager.h"
#include "stage/builder/SceneCreator.h"
#include "stage/director/ActorManager.h"
#include "stage/director/StagePaths.h"
#include "story/model/StoryState.h"
#include "story/navigation/ScenaControler.h"
#include "story/player/StoryManager.h"
#include "story/player/TextBox.h"

namespace quenby {

ENGINE_COMPONENT(AnimationEventController);

void AnimationEventController::Describe(engine::Type<AnimationEventController>& type) {
    // The quoted names are the ones that animations call, so renaming a method is harmless as long
    // as its string stays. `CameraOnActor` does nothing but can still be called.
    type.Operation("GoToNextScene", &AnimationEventController::GoToNextScene)
        .Operation("PrologFinished", &AnimationEventController::PrologFinished)
        .Operation("ActorFinishLeftToRigh", &AnimationEventController::ActorFinishLeftToRigh)
        .Operation("ActorFinishRightToLeft", &AnimationEventController::ActorFinishRightToLeft)
        .Operation("CameraOutActor", &AnimationEventController::CameraOutActor)
        .Operation("CameraOnActor", &AnimationEventController::CameraOnActor)
        .Operation("AnswerShow", &AnimationEventController::AnswerShow)
        .Operation("ChoiserAnima", &AnimationEventController::ChoiserAnima)
        .Operation("ChoiceserFinish", &AnimationEventController::ChoiceserFinish)
        .Operation("SetActiveCurrentActor", &AnimationEventController::SetActiveCurrentActor)
        .Operation("KissAnimationFinish", &AnimationEventController::KissAnimationFinish)
        .Operation("SoundOn", &AnimationEventController::SoundOn);
}

void AnimationEventController::Start() {
    // The scene control belongs to the current screen, while both managers are looked up on the
    // stage hub.
    _scenaControler = ScenaControler::OfScreen();
    _storyManager = engine::FindComponent<StoryManager>(Stage::hub);
    _actorManager = engine::FindComponent<ActorManager>(Stage::hub);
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
        // A value without a case of its own leads home, so a new destination needs a case here.
        default:
            return _scenaControler->GoToHomeAfterAnim();
    }
}

void AnimationEventController::PrologFinished() {
    // Both objects are required to exist, and are hidden before the story starts in their place.
    for (const char* shown : {"PrologHolder/BackgroundProlog", "ChapterName"})
        Stage::Require(Stage::InTalk(shown))->SetActive(false);
    SceneCreator::instance->StartStory();
}

void AnimationEventController::ActorFinishLeftToRigh() {
    // Only the player's figure places the text box when this movement ends; for other objects the
    // call does nothing.
    if (Owner().Name() == "Actor_Me") _storyManager->_textBox->SetPosition(&Owner());
}

void AnimationEventController::ActorFinishRightToLeft() {
    // The choice panel and the player's figure run this movement too, but must not finish the text
    // box animation. An object named "Taiven", for example, does finish it.
    if (Owner().Name() != "Choiceser" && Owner().Name() != "Actor_Me")
        _storyManager->_textBox->AnimScaleFinish();
}

void AnimationEventController::CameraOutActor() {
    // The figures are placed on every call, even when the check below then leaves the text box
    // where it is.
    _actorManager->PlaceFigures();
    // An open choice keeps its question.
    if (!Stage::Require("Actors")->Find(GlobalVariables::actorToShow) || _storyManager->IsChoiceOpen())
        return;
    _storyManager->_textBox->SetPosition(_actorManager->GetActorForTextBox());
}

void AnimationEventController::AnswerShow(int i) {
    _storyManager->AnswerAnimation(i);
}

void AnimationEventController::ChoiserAnima(int flag) {
    // The number is stored as the animation gave it, not reduced to 0 or 1.
    GlobalVariables::isChoserAnima = flag;
}

void AnimationEventController::ChoiceserFinish() {
    _actorManager->CheckFinishChoiceser();
}

void AnimationEventController::SetActiveCurrentActor(int isShow) {
    // Only 1 shows the actor; 0, 2 or -1 hides it.
    _actorManager->ShowCurrentActor(isShow == 1);
}

void AnimationEventController::KissAnimationFinish() {
    _storyManager->_textBox->Next();
}

void AnimationEventController::SoundOn(std::string_view clip) {
    SoundManager::instance->SoundAction(clip);
}

}  // namespace quenby
