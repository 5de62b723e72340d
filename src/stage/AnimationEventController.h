#pragma once

#include "engine/scene/Component.h"

namespace quenby {

class ActorManager;
class ScenaControler;
class StoryManager;

/// The operations that authored animations call to move the story on.
class AnimationEventController final : public engine::Component {
public:
    static void Describe(engine::Type<AnimationEventController>& type);

    /// Makes the move that the transition cover was closed for.
    void GoToNextScene();

    /// These serve on the gameplay screen only.
    void PrologFinished();
    void ActorFinishLeftToRigh();
    void ActorFinishRightToLeft();
    /// The camera is turned away, so the figures can change places unseen.
    void CameraOutActor();
    void CameraOnActor() {}
    void AnswerShow(int i);
    void ChoiserAnima(int flag);
    void ChoiceserFinish();
    void SetActiveCurrentActor(int isShow);
    void KissAnimationFinish();
    void SoundOn(std::string_view clip);

    void Start() override;

private:
    engine::Ref<ScenaControler> _scenaControler;
    engine::Ref<StoryManager> _storyManager;
    engine::Ref<ActorManager> _actorManager;
};

}  // namespace quenby
