/*
 * Builds the stage of a scene and then hands over to the story. CreateScene starts a routine that
 * loads the chapter's stage file, indexes its scenes, lets Build fill the holders, prepares
 * graphics and lines, opens the transition cover and ends in CreateProlog. Figures, canvas actors
 * and backgrounds that the next scene also uses stay in place, while moments and the video player
 * are made anew. The scene member holds the current record, which the Create methods read, so
 * Build must set it before calling them. A scene that cannot be built is logged and the player is
 * sent home with a notice.
 */
#include "stage/builder/SceneCreator.h"

#include <algorithm>

#include <fmt/format.h>

#include "chat_content/voice/VoiceOverManager.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/render/Renderer.h"
#include "localisation_sound/BackgroundMusicSwitcher.h"
#include "localisation_sound/model/Notices.h"
#include "platform/bridge/ZorvaneCMS.h"
#include "stage/builder/ChapterHolder.h"
#include "stage/director/ActorManager.h"
#include "stage/moments/MomentHolder.h"
#include "story/model/NextSceneRules.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryState.h"
#include "story/navigation/ScenaControler.h"
#include "story/player/StoryManager.h"
#include "tools/overlay/FrameRateOverlay.h"

namespace quenby {
namespace {

using engine::Object;
using engine::Ref;
using GlobalVariables::Book;
namespace Screens = engine::Screens;

// The pause between stages of the build; CreatingScene takes four of them, 0.4 seconds in all.
constexpr float stepSeconds = 0.1f;

// Turns an empty template into a Fault that names the lacking field, which Build then reports.
const engine::Template& Required(const SceneContainer::Template& asset, std::string_view field) {
    if (!asset) throw engine::Fault(fmt::format("its stage record lacks {}", field));
    return *asset;
}

Ref<Object> CloneAs(const engine::Template& original, Ref<Object> parent, std::string name) {
    const Ref<Object> clone = original.Clone(parent);
    clone->SetName(std::move(name));
    return clone;
}

// The holder bears the actor's name, so the figure is recognised by the holder's first child. A
// holder without one gives an empty name.
std::string FigureName(const Object& holder) {
    return holder.ChildCount() > 0 ? holder.Child(0)->Name() : std::string();
}

bool IsAtSceneStart() {
    return Book().GetCurrentNumOfStoryItem() == 0 && Book().GetCurrentNumOfLine() == 0 &&
           Book().GetCurrentAnswerIndex() < 0;
}

// Takes the pointer by value, so the load stays alive while the routine is suspended.
engine::Routine Finish(std::shared_ptr<engine::ScreenLoad> load) {
    while (!load->isDone) co_await engine::NextFrame();
}

}  // namespace

ENGINE_COMPONENT(SceneCreator);

void SceneCreator::Describe(engine::Type<SceneCreator>& type) {
    type.Field("momentHolderScript", &SceneCreator::momentHolderScript)
        .Field("musicSwitcher", &SceneCreator::musicSwitcher)
        .Field("actorManager", &SceneCreator::actorManager)
        .Field("storyManager", &SceneCreator::storyManager)
        .Field("transitionCover", &SceneCreator::transitionCover)
        .Field("actorHolder", &SceneCreator::actorHolder)
        .Field("momentHolder", &SceneCreator::momentHolder)
        .Field("canvasActorHolder", &SceneCreator::canvasActorHolder)
        .Field("prologHolder", &SceneCreator::prologHolder)
        .Field("backgroundHolder", &SceneCreator::backgroundHolder)
        .Field("momentFrame", &SceneCreator::momentFrame)
        .Field("videoPlayer", &SceneCreator::videoPlayer)
        .Field("emptyActorHolder", &SceneCreator::emptyActorHolder)
        .Operation("CreateScene", &SceneCreator::CreateScene)
        .Operation("StartStory", &SceneCreator::StartStory)
        .Operation("ToggleTransition", &SceneCreator::ToggleTransition);
}

void SceneCreator::CreateScene(std::string sceneName) {
    // A build still under way is dropped, so that two never fill the same holders.
    StopRoutine("CreatingScene");
    StartRoutine("CreatingScene", CreatingScene(std::move(sceneName)));
}

void SceneCreator::StartStory() {
    // The exchange clears the flag, so a second call before the next CreateProlog does nothing.
    if (std::exchange(isStoryWaiting, false) && !storyManager->IsLeaving()) storyManager->StartStory();
}

engine::Routine SceneCreator::CreatingScene(std::string sceneName) {
    // Comes first, since the chapter number and the checks in Build rely on the current scene.
    Book().ReadCurrentScene();
    currentChapter = Book().GetCurrentNumOfChapter();
    co_await LoadChapterStage();
    if (!chapterReference) {
        const int chapter = currentChapter + 1;
        co_return GiveUp(sceneName, fmt::format("chapter {} has no stage (Stages/{}.xml)", chapter, chapter));
    }
    IndexScenes();
    // The text "null" asks for the scene that was saved under "SceneToLoad".
    if (sceneName == "null") sceneName = SaveManager::GetString("SceneToLoad");
    if (const auto overlay = engine::FindComponent<FrameRateOverlay>())
        overlay->shouldUpdateWithScene = sceneName;

    co_await engine::Seconds(stepSeconds);
    if (!Build(sceneName)) co_return;
    co_await engine::Seconds(stepSeconds);
    actorManager->InitializeActorManager();
    // Done while the cover is still closed, before the scene is shown.
    for (const Ref<Object>& root : engine::World::Roots()) engine::Renderer::Preload(*root);
    // And the line after the first, which a first line that passes on at once shows in the same frame.
    for (const auto& line : {Book().GetCurrentLine(), Book().PeekNextLine()}) {
        if (line) storyManager->Foresee(*line);
    }
    co_await engine::Seconds(stepSeconds);
    transitionCover->SetBool("IsOpen", true);
    co_await engine::Seconds(stepSeconds);
    CreateProlog();
}

engine::Routine SceneCreator::LoadChapterStage() {
    // Chapters count from 0 and stage files from 1: for currentChapter 2 the stage is "3" and the
    // previous one "2".
    const std::string previous = std::to_string(currentChapter), stage = std::to_string(currentChapter + 1);
    if (Screens::IsLoaded(previous)) co_await Finish(Screens::Unload(previous));
    // A chapter without a file loads nothing; CreatingScene gives up if no chapter record is found
    // afterwards.
    if (!Screens::IsLoaded(stage) && Screens::Exists(stage)) co_await Finish(Screens::LoadAdditive(stage));
    const auto chapter = ChapterHolder::instance ? ChapterHolder::instance->chapter : nullptr;
    // The indexes are positions in the old chapter's list and mean nothing in another.
    if (chapter != chapterReference) sceneIndexes.clear();
    chapterReference = chapter;
}

void SceneCreator::IndexScenes() {
    int position = 0;
    // The first scene of a name keeps its index, but the position also advances for a duplicate:
    // names A, B, A, C give A 0, B 1 and C 3. Repeating this for the same chapter changes nothing.
    for (const SceneContainer::Scene& record : chapterReference->scenes)
        sceneIndexes.try_emplace(record.name, position++);
}

// Returns false after GiveUp has run, so the caller only has to stop. The checks come before any
// change to the stage, but a template found lacking later can leave it partly built.
bool SceneCreator::Build(const std::string& sceneName) {
    try {
        const auto story = Book().GetCurrentScene();
        if (!story || story->listStoryItems.empty()) throw engine::Fault("it has no story items");
        if (!sceneIndexes.contains(sceneName)) throw engine::Fault("it has no stage record");
        scene = chapterReference->scenes.at(sceneIndexes.at(sceneName));
        if (momentFrame) momentFrame->SetActive(false);
        CreateMusic();
        CreateCanvasActors();
        CreateBackground();
        CreateMoments();
        CreateActors();
        // The start scene shows no ad.
        if (Book().GetCurrentNumOfScene() != GlobalVariables::GetStartScene()) ZorvaneCMS::ShowAd("Click");
        return true;
    } catch (const std::exception& fault) {
        GiveUp(sceneName, fault.what());
        return false;
    }
}

void SceneCreator::CreateMusic() {
    // A scene without audio of its own leaves the music switcher as it is.
    if (scene.audioObject) musicSwitcher->PlayAudio(scene.audioObject);
    if (const auto voices = VoiceOverManager::instance)
        voices->LoadVoiceOver(currentChapter, Book().GetCurrentScene()->nameScene);
}

void SceneCreator::CreateCanvasActors() {
    std::vector<SceneContainer::Template> wanted = scene.canvasActorObjects;
    // The numbers decide how many are built: one number and three objects build the first object
    // only. With three numbers and two objects the third entry is empty and causes a Fault.
    wanted.resize(scene.selectedCanvasActors.size());
    const auto nameOf = [](const auto& actor) { return Required(actor, "a canvas actor").Name(); };

    for (const Ref<Object>& child : canvasActorHolder->Children()) {
        if (std::ranges::count(wanted, child->Name(), nameOf) == 0) child->DestroyNow();
    }
    for (const SceneContainer::Template& actor : wanted) {
        // An actor kept from the last scene is found by name and not cloned again. The template is
        // known to be there, as nameOf has just checked it.
        if (!canvasActorHolder->Find(nameOf(actor))) CloneAs(*actor, canvasActorHolder, actor->Name());
    }
}

void SceneCreator::CreateBackground() {
    // Stores the new number and compares the old one in one step; an equal number keeps the panel
    // that is there.
    if (std::exchange(oldBackground, scene.selectedBackground) == scene.selectedBackground) return;
    if (const Ref<Object> old = backgroundHolder->Find("Panel")) old->DestroyNow();
    // The name "Panel" is what the next change looks for when it removes this one.
    CloneAs(Required(scene.backgroundObject, "a background"), backgroundHolder, "Panel")->SetAsFirstSibling();
}

void SceneCreator::CreateMoments() {
    momentHolder->DestroyChildren();
    MomentHolder& controller = *momentHolderScript;
    // The two lists run in parallel, one entry each for a moment, so they are cleared and filled
    // together.
    controller.moment.clear();
    controller.momentIsDream.clear();
    if (scene.hasMoments) {
        for (const SceneContainer::Moment& record : scene.selectedMoments) {
            const Ref<Object> moment = Required(record.momentObject, "a moment").Clone(momentHolder);
            // Keeps the template's horizontal place and sets the vertical one to 0.
            moment->SetLocalPosition({moment->LocalPosition().x, 0});
            controller.moment.push_back(moment);
            controller.momentIsDream.push_back(record.hasGlitch);
        }
    }
    controller.hasVideo = scene.hasVideo;
    // One dream among the moments is enough to need the render texture, even without a video.
    controller.hasRenderTexture = scene.hasVideo || std::ranges::count(controller.momentIsDream, true) > 0;
    if (vpReference) vpReference->DestroyNow();
    if (scene.hasVideo) {
        vpReference = Required(videoPlayer, "the video player").Clone();
        controller.videoPlayer = vpReference->GetComponent<engine::VideoPlayer>();
        controller.videoPlayer->SetEnabled(true);
    }
    // Comes last, when the lists, flags and video player are in place.
    controller.InitializeMoments();
}

void SceneCreator::CreateActors() {
    const auto figureOf = [](const SceneContainer::Actor& actor) {
        return Required(actor.actorObject, "a figure").Name();
    };
    for (const Ref<Object>& holder : actorHolder->Children()) {
        // Removes holders whose figure the new scene does not use.
        if (std::ranges::count(scene.actors, FigureName(*holder), figureOf) == 0) holder->DestroyNow();
    }
    for (const SceneContainer::Actor& actor : scene.actors) {
        const auto holds = [&](const Ref<Object>& holder) { return FigureName(*holder) == figureOf(actor); };
        // The figure's name decides, not the actor's: two actors with the same figure share one
        // holder.
        if (std::ranges::any_of(actorHolder->Children(), holds)) continue;
        const Ref<Object> holder = CloneAs(*emptyActorHolder, actorHolder, actor.name);
        holder->SetLocalPosition({0, 0});
        // The clone takes its template's name, by which the next scene recognises it.
        CloneAs(*actor.actorObject, holder, figureOf(actor))->SetLocalPosition({0, 0});
    }
}

void SceneCreator::CreateProlog() {
    if (prologHolder->ChildCount() > 0) prologHolder->Child(0)->DestroyNow();
    // Set before StartStory, which does nothing without it. With a prolog the story waits until
    // StartStory is called as an operation.
    isStoryWaiting = true;
    if (!scene.hasProlog || !scene.prologObject || !IsAtSceneStart()) return StartStory();
    CloneAs(*scene.prologObject, prologHolder, "BackgroundProlog");
    storyManager->ShowChapterName();
}

void SceneCreator::GiveUp(std::string_view sceneName, std::string_view reason) {
    engine::Log::Error(fmt::format("The scene \"{}\" cannot be played: {}", sceneName, reason));
    ScenaControler::OfScreen()->GoToHomeWithNotice(Notice("sceneUnplayable"));
}

}  // namespace quenby
