/*
 * Carries out scene-file commands by finding each name in one table and calling its handler with a
 * bundle of parameters and managers. DoActions walks a list in order and hands each entry to
 * DoAction, which checks the name before it touches the table. Handlers forward to the actor and
 * story managers, to sound, analytics or saved values, or do a small job on the stage themselves.
 * SetUp must have found both managers first, because DoAction dereferences them for whichever
 * command it runs.
 */
#include "stage/director/ActionManager.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/ui/Button.h"
#include "localisation_sound/SoundManager.h"
#include "platform/bridge/ZorvaneCMS.h"
#include "stage/director/ActorManager.h"
#include "stage/director/StagePaths.h"
#include "stage/model/StoryCommands.h"
#include "story/GlobalVariables.h"
#include "story/model/NextSceneRules.h"
#include "story/model/PricedAnswers.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryProgress.h"
#include "story/model/StoryState.h"
#include "story/navigation/ScenaControler.h"
#include "story/player/StoryManager.h"

namespace quenby {
namespace {

namespace Log = engine::Log;

/// A command at work: its parameters, and those who carry it out.
struct Call {
    const std::string& Text(std::size_t index) const { return action.Parameter(index); }
    int Number(std::size_t index) const { return engine::ParseInt(Text(index)); }
    bool IsOn(std::size_t index) const { return Stage::IsOn(Text(index)); }

    // Everything here is held by reference. DoAction builds a Call as a temporary for one handler,
    // so a handler must not keep it, or a string reference from Text, for later work.
    const ActionStory& action;
    ActionManager& actions;
    ActorManager& actors;
    StoryManager& story;
};

void ChoiceBuy(const Call& c) {
    const int answer = c.Number(0);
    // Answers count from zero, so mostAnswers itself is already out of range. Both checks stand
    // before the first write, which means a rejected command leaves the stored mark and prices as
    // they were.
    if (answer < 0 || answer >= PricedAnswers::mostAnswers) throw engine::Fault("no choice has that answer");
    if (c.Number(1) < 0) throw engine::Fault("a price cannot be negative");
    SaveManager::SetString(PricedAnswers::markKey, "");
    // The price was parsed only to check it, and its text is stored as written: parameters "1" and
    // "30" put "30" under PriceKey(1).
    SaveManager::SetString(PricedAnswers::PriceKey(answer), c.Text(1));
    SaveManager::Save();
}

// Also serves LightRoom, which passes the opposite flag: light on gives shown = false, so
// BlackCoverLight is switched off.
void ShowBehindActors(std::string_view name, bool shown) {
    Stage::Require(*Stage::Require("CanvasBack"), name)->SetActive(shown);
}

void PlayCue(std::string_view cue) {
    SoundManager::instance->SoundAction(cue);
}

void MiniGame(const Call& c) {
    c.story.MiniGame(c.Text(0));
    PlayCue("MainTheme");
}

void AnimationActorStop(const Call& c) {
    c.actions.AnimationActor(c.Text(0));
    c.actors.AnimationActorCurrActor();
}

void ReportStoryItem(const Call& c) {
    ZorvaneCMS::AnalyticsEvent(fmt::format("StortyItem|scene|{}|item|{}", c.Text(0), c.Text(1)));
}

void ShowEditorButton(const Call& c) {
    ScenaControler::OfScreen()->ShowEditorButton(c.Text(0));
}

/// " (file:line)" for an action that comes from a file.
std::string PlaceOf(const ActionStory& action) {
    return action.place.file.empty() ? "" : fmt::format(" ({})", action.place.ToString());
}

/// A branch that neither names a scene of the chapter nor is read by a rule ends the chapter.
void NextScene(const Call& c) {
    const std::string& target = c.Text(0);
    // Set before the check below, so the target is recorded even when that check ends in a logged
    // error.
    GlobalVariables::SetNextScene(target, c.action.place);
    const auto chapter = GlobalVariables::Book().GetCurrentChapter();
    const auto scene = GlobalVariables::Book().GetCurrentScene();
    // A scene that is found has an index below the list size. Target "12" is looked up as
    // "scene_12"; if that is found, or a rule reads "12", or there is no current chapter or scene,
    // nothing is reported.
    if (!chapter || !scene || GlobalVariables::IsReadByRules(scene->nameScene, target) ||
        chapter->IndexOfScene("scene_" + target) < std::ssize(chapter->listStoryScene))
        return;
    Log::Error(fmt::format("NextScene_{}: chapter {} has no scene_{}{}", target, chapter->name, target,
                           PlaceOf(c.action)));
}

/// By the names of `StoryCommands`, which the handlers must match one for one.
const std::map<std::string_view, void (*)(const Call&)> commands{
    {"ChoiceBuy", ChoiceBuy},
    {"SetTaivenHelmet", [](const Call& c) { c.actors.SetHelmetTaiven(c.Text(0)); }},
    {"SetMeBowWepon", [](const Call& c) { c.actors.SetBowMe(c.Text(0)); }},
    {"ParticleName", [](const Call& c) { ShowBehindActors(c.Text(0), c.IsOn(1)); }},
    {"ChangeClothes", [](const Call& c) { c.actions.ChangeClothes(c.Text(0)); }},
    {"ChangeClothesOther", [](const Call& c) { c.actions.ChangeClothesOther(c.Text(0), c.Text(1)); }},
    {"AddRemoveClothes", [](const Call& c) { c.actions.AddRemoveClothes(c.Text(0), c.Text(1)); }},
    {"ChangeHairstyle", [](const Call& c) { c.actors.ChangeHairStyle(c.Text(0), "Me"); }},
    {"ChangeHairstyleOther", [](const Call& c) { c.actors.ChangeHairStyle(c.Text(0), c.Text(1)); }},
    {"MomentAnimStay", [](const Call& c) { c.story.MomentAnimationStay(c.Text(0)); }},
    {"MomentAnim", [](const Call& c) { c.story.MomentAnimation(); }},
    {"MomentAnimShare", [](const Call& c) { c.story.MomentAnimationShare(); }},
    {"ClockSet", [](const Call& c) { c.actors.ClockSet(c.Number(0), c.Number(1)); }},
    {"ClockAnima", [](const Call& c) { c.actors.AnimationClock(c.IsOn(0)); }},
    {"AnalitcStoryItem", ReportStoryItem},
    {"Sentinel", [](const Call& c) { c.story.Sentinel(c.Text(0)); }},
    {"MoveBackground", [](const Call&) {}},
    {"MiniGame", MiniGame},
    {"ShowEditorButton", ShowEditorButton},
    {"SoundOn", [](const Call& c) { PlayCue(c.Text(0)); }},
    {"SoundOff", [](const Call& c) { SoundManager::SoundStopAction(c.Text(0)); }},
    {"SoundMaster", [](const Call& c) { SoundManager::instance->MasterVolume(c.Text(0)); }},
    {"Vibrate", [](const Call&) { SoundManager::Vibrate(); }},
    {"ShowChoiceser", [](const Call& c) { c.story.ShowChoiceser(); }},
    {"Particle", [](const Call& c) { c.story.ParticleOn(c.Text(0)); }},
    {"FoundItem", [](const Call& c) { c.story.FoundItem(); }},
    {"FoundItem2", [](const Call& c) { c.story.FoundItem2(); }},
    {"PhotoAnim", [](const Call& c) { c.story.PhotoAnimation(); }},
    {"PaperAnim", [](const Call& c) { c.story.PaperAnimation(); }},
    {"Unconscios", [](const Call& c) { c.story.UnconsciousAnimation(); }},
    {"ShowItem", [](const Call& c) { c.story.ShowItem(c.Text(0), c.Text(1)); }},
    {"LightRoom", [](const Call& c) { ShowBehindActors("BlackCoverLight", !c.IsOn(0)); }},
    {"AnimationActor", [](const Call& c) { c.actions.AnimationActor(c.Text(0)); }},
    {"AnimationActorStop", AnimationActorStop},
    {"RealName", [](const Call& c) { c.actions.RealName(c.Text(0)); }},
    {"ShowEditAvatar", [](const Call& c) { c.actions.ShowEditAvatar(); }},
    {"GoToEditor", [](const Call& c) { c.story.GoToEditor(); }},
    {"ShowChapterName", [](const Call& c) { c.story.ShowChapterName(); }},
    {"NextScene", NextScene},
    {"Finished", [](const Call& c) { GlobalVariables::SetFinished(c.Text(0)); }},
    {"SetTitle", [](const Call& c) { GlobalVariables::SetNewBlog(c.Number(0), c.Number(1)); }},
    {"LoadFBVideo", [](const Call& c) { ZorvaneCMS::LoadFbVideo(c.Text(0)); }},
};

// Joins the name and its parameters with underscores for the log: ShowItem with parameters "a" and
// "b" gives ShowItem_a_b.
std::string AsWritten(const ActionStory& action) {
    std::string text = action.function;
    for (const std::string& parameter : action.listParameter) text += "_" + parameter;
    return text;
}

void Click(std::string_view button) {
    Stage::Require(button)->GetComponent<engine::Button>()->Click();
}

}  // namespace

ENGINE_COMPONENT(ActionManager);

void ActionManager::Describe(engine::Type<ActionManager>& type) {
    type.Operation("AnimationActor", &ActionManager::AnimationActor)
        .Operation("ChangeClothes", &ActionManager::ChangeClothes)
        .Operation("RealName", &ActionManager::RealName)
        .Operation("ShowEditAvatar", &ActionManager::ShowEditAvatar);
}

void ActionManager::SetUp() {
    _actorManager = engine::FindComponent<ActorManager>(Stage::hub);
    _storyManager = engine::FindComponent<StoryManager>(Stage::hub);
}

void ActionManager::DoActions(std::span<const ActionStory> actions) {
    for (const ActionStory& action : actions) {
        try {
            DoAction(action);
        } catch (const std::exception& fault) {
            // The return leaves the whole list, so actions after the failed one are not run, while
            // the effects of earlier ones stay. An empty or unknown command does not come here:
            // DoAction logs it and returns, and the loop goes on.
            return Log::Error(fmt::format("The action \"{}\" failed: {}{}", AsWritten(action), fault.what(),
                                          PlaceOf(action)));
        }
    }
}

void ActionManager::DoAction(const ActionStory& action) {
    if (action.function.empty()) return Log::Info("Nema akcije za ovaj deo price!!!" + PlaceOf(action));
    if (!FindStoryCommand(action.function))
        return Log::Error("Ne postoji HANDLER za funkciju : " + action.function + PlaceOf(action));
    // A name that passes the check above but is absent from the table makes at() throw
    // std::out_of_range. DoActions logs that like other failures; a direct caller of DoAction has
    // to handle it.
    commands.at(action.function)({action, *this, *_actorManager, *_storyManager});
}

// The names come in the map's sorted order. The views point at the string literals used as keys,
// so they do not depend on the life of the returned vector.
std::vector<std::string_view> ActionManager::CommandNames() {
    std::vector<std::string_view> names;
    for (const auto& command : commands) names.push_back(command.first);
    return names;
}

void ActionManager::AnimationActor(std::string anima) {
    // AnimationActorCurrActor takes no argument and finds the animation in this global, so the
    // name must be stored before the call.
    GlobalVariables::strAnimActor = std::move(anima);
    _actorManager->AnimationActorCurrActor();
}

void ActionManager::ChangeClothes(const std::string& typeClothe) {
    _actorManager->ChangeClothes(typeClothe);
}

void ActionManager::ChangeClothesOther(const std::string& typeClothe, std::string_view /*actor*/) {
    ChangeClothes(typeClothe);
}

void ActionManager::AddRemoveClothes(std::string_view typeClothe, std::string_view add) {
    _actorManager->AddRemoveClothes(typeClothe, Stage::IsOn(add));
}

void ActionManager::RealName(std::string_view isOn) {
    // The flag is stored as an integer, 1 for on and 0 for off.
    SaveManager::SetInt("RealName", Stage::IsOn(isOn));
    SaveManager::Save();
}

// Works as a two-step switch on a saved key. The first run finds no key, clicks the editor button
// and sets it; the second finds it, deletes it and clicks the next button; a third starts over.
void ActionManager::ShowEditAvatar() {
    constexpr std::string_view awayKey = "ShowEditAvatar";
    if (SaveManager::HasKey(awayKey)) {
        SaveManager::DeleteKey(awayKey);
        Click(Stage::InTalk("ButtonNext"));
    } else {
        Click("Canvas/Panel/ButtonEditor");
        // Written only after the click, so a click that throws leaves the command ready to send
        // the player again.
        SaveManager::SetInt(awayKey, 1);
    }
    SaveManager::Save();
}

}  // namespace quenby
