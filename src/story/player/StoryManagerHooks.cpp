/*
 * Carries out the story commands that show, hide or replay things on the talk screen, and works
 * out beforehand what a line's actions will show. One table ties a command to the object it
 * replays, and both the replaying methods and the preloading read it, so the two agree on the
 * path. Preloading looks objects up with Find and leaves out what is absent, while the commands
 * themselves mostly go through Stage::Require.
 */
#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/text/Label.h"
#include "localisation_sound/model/ChosenLanguage.h"
#include "stage/director/ActorManager.h"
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

/// What a command shows of the talk screen by playing it from its start.
struct Replayed {
    std::string_view command, pathInTalk;
};

// The left name is matched exactly, against an action's function and against the texts passed to
// ReplayFor, so a spelling such as "Unconscios" can change only in all these places at once. For
// example, "PaperAnim" leads to "PaperFlaying".
constexpr Replayed replayedBy[] = {
    {"MiniGame", "MiniGame"},           {"PaperAnim", "PaperFlaying"}, {"PhotoAnim", "FoundPhoto"},
    {"FoundItem", "FoundItem"},         {"FoundItem2", "FoundItem2"},  {"Unconscios", "Unconscious"},
    {"MomentAnimShare", "MomentShare"},
};

// The item "Ring" gives "ActorHolder/ShowItem_Ring". ShowItem and ShownBy both build the path
// here, so what is preloaded is what is switched on later.
std::string ItemPath(std::string_view item) {
    return "ActorHolder/ShowItem_" + std::string(item);
}

/// The empty text for a command that replays nothing.
std::string_view ReplayedBy(std::string_view command) {
    const auto found = std::ranges::find(replayedBy, command, &Replayed::command);
    return found == std::end(replayedBy) ? "" : found->pathInTalk;
}

constexpr std::string_view sentinelsPicture = "CanvasBack/Panel/Background/Image1";
constexpr const char* sentinels[] = {"Sentinel1", "Sentinel2"};

using Object = engine::Ref<engine::Object>;
using Shown = std::vector<Object>;

Shown Found(const std::string& path) {
    const Object found = engine::Find(path);
    return found ? Shown{found} : Shown{};
}

Shown SentinelsShown() {
    const Object picture = engine::Find(sentinelsPicture);
    Shown shown;
    for (const char* sentinel : sentinels) {
        // Without the picture the list stays empty, and a sentinel that is not found is left out.
        if (const Object found = picture ? picture->Find(sentinel) : nullptr) shown.push_back(found);
    }
    return shown;
}

/// What the action will show when it runs, to be loaded while the line before it is read.
Shown ShownBy(const ActionStory& action, const ActorManager& actors) {
    const std::vector<std::string>& parameters = action.listParameter;
    const std::string_view function = action.function;
    // The switch is the last parameter, whether or not an item name stands before it. The empty
    // test comes first because back() on an empty vector is undefined.
    const bool isOn = !parameters.empty() && Stage::IsOn(parameters.back());
    if (function == "ShowItem")
        return parameters.size() == 2 && isOn ? Found(Stage::InTalk(ItemPath(parameters[0]))) : Shown{};
    if (function == "ChangeClothes" || function == "ChangeClothesOther")
        return parameters.empty() ? Shown{} : actors.CostumeShown(parameters[0]);
    // A bow or sentinel command that switches off falls through to the table, which lists neither,
    // and so yields an empty list.
    if (function == "SetMeBowWepon" && isOn) return Shown{actors.BowShown()};
    if (function == "Sentinel" && isOn) return SentinelsShown();
    const std::string_view replayed = ReplayedBy(function);
    return replayed.empty() ? Shown{} : Found(Stage::InTalk(replayed));
}

void SetShown(std::string_view pathInTalk, bool shown) {
    Stage::Require(Stage::InTalk(pathInTalk))->SetActive(shown);
}

/// Plays from its start what the command shows.
void ReplayFor(std::string_view command) {
    // The command has to be in the table: an unlisted one would give an empty path here, not an
    // early return.
    Stage::Replay(*Stage::Require(Stage::InTalk(ReplayedBy(command))));
}

std::string TitleOf(const StoryChapter& chapter) {
    // Only a title in the chosen language is shaped. The "_usa" one, taken when that entry is
    // empty, is returned as it stands.
    const std::string title = EntryOf(chapter.dicNameLanguages, GeneralGlobalVariables::strMyLanguage);
    return title.empty() ? EntryOf(chapter.dicNameLanguages, "_usa") : ShapeForLanguage(title);
}

}  // namespace

void StoryManager::ShowChapterName() {
    if (const Object prolog = engine::Find(Stage::InTalk("PrologHolder/BackgroundProlog")))
        prolog->SetActive(true);
    const Object title = Stage::Require(Stage::InTalk("ChapterName"));
    // The title is set before the replay, so the animation starts with the current chapter's name.
    Stage::Require(*title, "Holder/Text")
        ->GetComponent<engine::Label>()
        ->SetText(TitleOf(*Book().GetCurrentChapter()));
    Stage::Replay(*title);
}

void StoryManager::PaperAnimation() {
    ReplayFor("PaperAnim");
}

void StoryManager::PhotoAnimation() {
    ReplayFor("PhotoAnim");
}

void StoryManager::FoundItem() {
    ReplayFor("FoundItem");
}

void StoryManager::FoundItem2() {
    ReplayFor("FoundItem2");
}

void StoryManager::UnconsciousAnimation() {
    ReplayFor("Unconscios");
}

void StoryManager::MomentAnimation() {
    Stage::Replay(*Stage::Require("Moment"));
}

void StoryManager::MomentAnimationShare() {
    ReplayFor("MomentAnimShare");
}

void StoryManager::MomentAnimationStay(const std::string& command) {
    MomentHolder::instance->Toggle(command);
}

void StoryManager::ParticleOn(std::string_view onOrOff) {
    const Object holder = Stage::Require(Stage::InTalk("Particle"));
    const auto particles = holder->GetComponentInChildren<engine::ParticleSystem>();
    particles->SetEmission(Stage::IsOn(onOrOff));
    // Switching off stops the particles but leaves the holder active. Switching on activates the
    // holder before Play, so the system does not start on an inactive object.
    if (!Stage::IsOn(onOrOff)) return particles->Stop();
    holder->SetActive(true);
    particles->Play();
}

void StoryManager::MiniGame(const std::string& animal) {
    // The name is stored first, so it is in place when the replay begins.
    MiniGameInScene::animalName = animal;
    ReplayFor("MiniGame");
}

void StoryManager::Sentinel(std::string_view onOrOff) {
    const Object picture = Stage::Require(sentinelsPicture);
    for (const char* sentinel : sentinels)
        Stage::Require(*picture, sentinel)->SetActive(Stage::IsOn(onOrOff));
}

void StoryManager::ShowItem(const std::string& item, std::string_view onOrOff) {
    SetShown(ItemPath(item), Stage::IsOn(onOrOff));
}

void StoryManager::Foresee(const Line& line) {
    if (const auto speaker = _actorManager->GetActor(line.actor)) engine::Renderer::Preload(*speaker);
    for (const ActionStory& action : line.actions) {
        for (const Object& shown : ShownBy(action, *_actorManager)) {
            // ShownBy passes on the result of BowShown untested, so an entry can be null here.
            if (shown) engine::Renderer::Preload(*shown);
        }
    }
}

void StoryManager::GoToEditor() {
    // The current line moves on before the screen changes, from 7 to 8 for instance, so whatever
    // reads the number afterwards finds the line after this one.
    Book().SetCurrentLine(Book().GetCurrentNumOfLine() + 1);
    ScenaControler::OfScreen()->GoToEditorCharacter();
}

void StoryManager::BallAnimation(std::string_view trigger) {
    const Object ball = Stage::Require(Stage::InTalk("BasketballMoving/Ball"));
    // Any text other than exactly "Fly", even an empty one, becomes "Catch".
    ball->GetComponent<engine::Animator>()->SetTrigger(trigger == "Fly" ? "Fly" : "Catch");
}

void StoryManager::BallSetActive(std::string_view onOrOff) {
    SetShown("BasketballMoving", Stage::IsOn(onOrOff));
}

}  // namespace quenby
