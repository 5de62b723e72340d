#pragma once

#include "engine/anim/Animator.h"
#include "stage/builder/SceneContainer.h"
#include "story/model/Lookup.h"

namespace quenby {

class ActorManager;
class BackgroundMusicSwitcher;
class MomentHolder;
class StoryManager;

/// Builds the stage of a story scene behind the transition cover, and then lets the story start. What the
/// next scene also needs stays on stage.
class SceneCreator final : public engine::Component {
public:
    static void Describe(engine::Type<SceneCreator>& type);

    static inline engine::Ref<SceneCreator> instance;

    void CreateScene(std::string sceneName);
    /// Starts the story of the scene just built; only the first call after a build does so.
    void StartStory();
    void ToggleTransition() {}

    void SetUp() override { instance = this; }

private:
    engine::Routine CreatingScene(std::string sceneName);
    engine::Routine LoadChapterStage();
    void IndexScenes();
    bool Build(const std::string& sceneName);
    void CreateMusic();
    void CreateCanvasActors();
    void CreateBackground();
    void CreateMoments();
    void CreateActors();
    void CreateProlog();
    void GiveUp(std::string_view sceneName, std::string_view reason);

    engine::Ref<MomentHolder> momentHolderScript;
    engine::Ref<BackgroundMusicSwitcher> musicSwitcher;
    engine::Ref<ActorManager> actorManager;
    engine::Ref<StoryManager> storyManager;
    engine::Ref<engine::Animator> transitionCover;
    engine::Ref<engine::Object> actorHolder, momentHolder, canvasActorHolder, prologHolder, backgroundHolder;
    engine::Ref<engine::Object> momentFrame, vpReference;
    engine::Asset<engine::Template> videoPlayer, emptyActorHolder;

    engine::Asset<SceneContainer> chapterReference;
    TextMap<int> sceneIndexes;
    SceneContainer::Scene scene;
    int currentChapter = 0;
    int oldBackground = -1;
    bool isStoryWaiting = false;
};

}  // namespace quenby
