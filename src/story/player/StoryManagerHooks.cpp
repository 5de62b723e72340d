#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/text/Label.h"
#include "localisation_sound/model/ChosenLanguage.h"
#include "stage/director/StagePaths.h"
#include "stage/moments/MomentHolder.h"
#include "stage/props/MiniGameInScene.h"
#include "story/model/GeneralGlobalVariables.h"
#include "story/model/StoryState.h"
#include "story/navigation/ScenaControler.h"
#include "story/player/StoryManager.h"

namespace quenby {
namespace {

using GlobalVariables::Book;

void SetShown(std::string_view pathInTalk, bool shown) {
    Stage::Require(Stage::InTalk(pathInTalk))->SetActive(shown);
}

void Replay(std::string_view pathInTalk) {
    Stage::Replay(*Stage::Require(Stage::InTalk(pathInTalk)));
}

std::string TitleOf(const StoryChapter& chapter) {
    const std::string title = EntryOf(chapter.dicNameLanguages, GeneralGlobalVariables::strMyLanguage);
    return title.empty() ? EntryOf(chapter.dicNameLanguages, "_usa") : ShapeForLanguage(title);
}

}  // namespace

void StoryManager::ShowChapterName() {
    if (const Object prolog = engine::Find(Stage::InTalk("PrologHolder/BackgroundProlog")))
        prolog->SetActive(true);
    const Object title = Stage::Require(Stage::InTalk("ChapterName"));
    Stage::Require(*title, "Holder/Text")
        ->GetComponent<engine::Label>()
        ->SetText(TitleOf(*Book().GetCurrentChapter()));
    Stage::Replay(*title);
}

void StoryManager::PaperAnimation() {
    Replay("PaperFlaying");
}

void StoryManager::PhotoAnimation() {
    Replay("FoundPhoto");
}

void StoryManager::FoundItem() {
    Replay("FoundItem");
}

void StoryManager::FoundItem2() {
    Replay("FoundItem2");
}

void StoryManager::UnconsciousAnimation() {
    Replay("Unconscious");
}

void StoryManager::MomentAnimation() {
    Stage::Replay(*Stage::Require("Moment"));
}

void StoryManager::MomentAnimationShare() {
    Replay("MomentShare");
}

void StoryManager::MomentAnimationStay(const std::string& command) {
    MomentHolder::instance->Toggle(command);
}

void StoryManager::ParticleOn(std::string_view onOrOff) {
    const Object holder = Stage::Require(Stage::InTalk("Particle"));
    const auto particles = holder->GetComponentInChildren<engine::ParticleSystem>();
    particles->SetEmission(Stage::IsOn(onOrOff));
    if (!Stage::IsOn(onOrOff)) return particles->Stop();
    holder->SetActive(true);
    particles->Play();
}

void StoryManager::MiniGame(const std::string& animal) {
    MiniGameInScene::animalName = animal;
    Replay("MiniGame");
}

void StoryManager::Sentinel(std::string_view onOrOff) {
    const Object picture = Stage::Require("CanvasBack/Panel/Background/Image1");
    for (const char* sentinel : {"Sentinel1", "Sentinel2"})
        Stage::Require(*picture, sentinel)->SetActive(Stage::IsOn(onOrOff));
}

void StoryManager::ShowItem(const std::string& item, std::string_view onOrOff) {
    SetShown("ActorHolder/ShowItem_" + item, Stage::IsOn(onOrOff));
}

void StoryManager::GoToEditor() {
    Book().SetCurrentLine(Book().GetCurrentNumOfLine() + 1);
    ScenaControler::OfScreen()->GoToEditorCharacter();
}

void StoryManager::BallAnimation(std::string_view trigger) {
    const Object ball = Stage::Require(Stage::InTalk("BasketballMoving/Ball"));
    ball->GetComponent<engine::Animator>()->SetTrigger(trigger == "Fly" ? "Fly" : "Catch");
}

void StoryManager::BallSetActive(std::string_view onOrOff) {
    SetShown("BasketballMoving", Stage::IsOn(onOrOff));
}

}  // namespace quenby
