/*
 * Shows one speaker at a time, either as a figure that the camera turns to or as a panel on the
 * talk canvas. SetActor goes through ShowActor, which closes the other actors, moves the camera,
 * handles the text, and updates the name plate and background; the emotion follows. State carries
 * over between lines: currentActor names the speaker, and actorToShow the figure the camera was
 * last sent to, or "null" for none. InitializeActorManager must run first, once the scene's
 * objects exist, because it fills the actor map and the references used everywhere else.
 */
#include "stage/director/ActorManager.h"

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/render/CanvasGroup.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "menus/panels/MenuManager.h"
#include "stage/actors/ActorControl.h"
#include "stage/director/StagePaths.h"
#include "story/StorySprites.h"
#include "story/model/LineText.h"
#include "story/model/StoryState.h"
#include "story/player/StoryManager.h"
#include "story/player/TextBox.h"

namespace quenby {
namespace {

using engine::Animator;
using engine::Object;
using engine::Ref;
using GlobalVariables::actorToShow;
using GlobalVariables::Book;
namespace Log = engine::Log;

/// The actor that holds the bubbles and the name plate.
constexpr std::string_view textActor = "Text";
constexpr engine::Vec2 outOfView{0, 50};
constexpr float namePlateDelay = 0.3f;

struct BackgroundSide {
    std::string_view name, trigger;
};

// Names not listed here fall to the right side, including "none", which CloseAll uses.
BackgroundSide SideOf(std::string_view speaker) {
    if (speaker == "Me") return {"Left", "goRightCenter"};
    if (speaker == "Narator" || speaker == "Empty") return {"Center", "goCenter"};
    return {"Right", "goLeftCenter"};
}

// Canvas actors win over figures: for "Me" it tries Actor_Me, then ActorHolder/Actor_Me, and last
// the holder "Me" under Actors, whose first child is the figure. A missing or empty holder gives
// null.
Ref<Object> FindOnStage(const std::string& name) {
    for (const char* parent : {"Actor_", "ActorHolder/Actor_"}) {
        if (const Ref<Object> found = engine::Find(Stage::InTalk(parent + name))) return found;
    }
    const Ref<Object> holder = Stage::Require("Actors")->Find(name);
    return holder && holder->ChildCount() > 0 ? holder->Child(0) : nullptr;
}

bool HasTextOnMe(std::string_view actor) {
    const auto data = Book().GetActorData(actor);
    return data && data->isTextOnMe;
}

}  // namespace

ENGINE_COMPONENT(ActorManager);

void ActorManager::Describe(engine::Type<ActorManager>& type) {
    type.Operation("CloseAll", &ActorManager::CloseAll)
        .Operation("ShowActor", &ActorManager::ShowActor)
        .Operation("DisableName", &ActorManager::DisableName)
        .Operation("BackgroundSet", &ActorManager::BackgroundSet)
        .Operation("FinishAnimationClock", &ActorManager::FinishAnimationClock)
        .Operation("AnimaClock", &ActorManager::AnimaClock)
        .Operation("Test", &ActorManager::Test);
}

void ActorManager::InitializeActorManager() {
    _menuManager = MenuManager::OfScreen();
    _storyManager = engine::FindComponent<StoryManager>(Stage::hub);
    actorCamera = Stage::Require("Actor Camera");
    const auto background = engine::FindComponent<Animator>("CanvasBack/Panel/Background");
    // A new background animator starts at the center, so the remembered side is reset. If the same
    // one stayed on stage, its side is kept, and TurnBackground will not trigger a turn it has
    // already made.
    if (std::exchange(anim_backgound, background) != background) backgroundPosition = "Center";
    actorToShow = "null";

    // Must come before CloseAll, which walks the map and needs its text entry to reach the name
    // plate.
    RegisterActors();
    CloseAll();
    PlaceFigures();
    Box().SetPosition(GetActorForTextBox());
    // A figure that stays from the last scene may still wear what that scene put on it.
    RevertClothes();
}

void ActorManager::RegisterActors() {
    dicActors.clear();
    for (const auto& [name, data] : Book().dicActorsData) {
        if (const Actor found = FindOnStage(name)) {
            dicActors[name] = found;
        } else {
            Log::Warning(fmt::format("Nema ga odgovarajuci actor : _{}_", name));
        }
    }
    dicActors.try_emplace(std::string(textActor), _storyManager->actorText);
}

ActorManager::Actor ActorManager::GetActor(std::string_view name) const {
    return EntryOf(dicActors, name == "Actor_Text" ? textActor : name);
}

// Not a plain getter: each call also uncovers the holder.
ActorManager::Actor ActorManager::GetActorForTextBox() const {
    const Actor holder = GetActor("Actor_Text");
    Stage::Uncover(*holder);
    return holder;
}

TextBox& ActorManager::Box() const {
    return *_storyManager->_textBox;
}

void ActorManager::SetActor(const Line& _line) {
    if (!GetActor(_line.actor)) {
        Log::Error(fmt::format("Ne postoji actor : -{}- ({})", _line.actor, _line.place.ToString()));
        // No panel or figure will arrive to start the reveal, so the text is shown here and the
        // line stays readable.
        SetTextVisible(true);
        return RevealAtOnce();
    }
    try {
        ShowActor(_line.actor);
        if (!engine::Contains(_line.actor, "Narrator")) ShowEmotion(_line);
    } catch (const std::exception&) {
        Log::Error("GLUMAC GRESAN: " + _line.actor);
    }
}

void ActorManager::ShowEmotion(const Line& line) {
    const auto data = Book().GetActorData(line.actor);
    if (!data) return Log::Error("GLUMAC GRESAN: " + line.actor);
    const Actor speaker = GetActor(line.actor);
    const std::string emotion(GlobalEnum::NameOf(line.emotion));
    if (data->isSkeletal) {
        const auto figure = speaker->GetComponent<ActorControl>();
        // An emotion that is no member was logged where it is written, and the puppet shows it as neutral.
        figure->ChangeEmotion(emotion.empty() ? GlobalEnum::NameOf(ActorEmotion::Neutral) : emotion);
        if (!LineText::IsThought(line.textLine)) figure->Talk(true);
        return;
    }
    // An actor without a sheet has no face to change.
    if (data->texture.empty()) return;
    const auto face = Stage::Require(*speaker, "emotion")->GetComponent<engine::Image>();
    const auto sprite = GlobalVariables::GetSpriteEmotion(emotion, *data, line.place);
    // Without a sprite the image is switched off, so the face of an earlier line does not stay on.
    face->SetEnabled(sprite != nullptr);
    if (sprite) face->SetSprite(sprite);
}

void ActorManager::ShowActor(std::string name) {
    for (const auto& [other, object] : dicActors) {
        if (other == name || !object) continue;
        Close(object);
        AnimationActorStop(object);
    }
    const Actor speaker = GetActor(name);
    const bool isFigure = speaker && speaker->GetComponent<ActorControl>();
    // A canvas actor takes over while the camera is on a figure, so the camera is sent back. This
    // reads currentActor while it still names the previous speaker. After "Me" the trigger is
    // MoveCameraLeft, and actorToShow becomes "null".
    if (speaker && !isFigure && actorToShow != "null")
        MoveCamera(actorToShow == "Me" || currentActor == "Me" ? "Left" : "RightOld", "null");

    // The text box may start revealing at once, and then asks who is speaking.
    currentActor = name;
    if (isFigure) {
        ShowFigure(name);
    } else if (speaker) {
        ShowCanvasActor(name, *speaker);
    }
    UpdateNamePlate();
    TurnBackground();
}

void ActorManager::ShowFigure(const std::string& name) {
    SetTextVisible(HasTextOnMe(name));
    // The camera is already on this figure, so no move will follow and the text is revealed now.
    if (actorToShow == name) return RevealAtOnce();
    // From "null", "Me" gives the move Right and another figure Left. From "Me" to another figure
    // it is Left as well, and between two others RightOld.
    const bool facesHeroine = actorToShow == "null" || actorToShow == "Me";
    MoveCamera(name == "Me" ? "Right" : facesHeroine ? "Left" : "RightOld", name);
}

void ActorManager::ShowCanvasActor(const std::string& name, Object& object) {
    SetTextVisible(Book().GetActorData(name) && !HasTextOnMe(name));
    const auto panel = object.GetComponent<Animator>();
    // Without an animator, or when the opening animation is refused, nothing else would start the
    // reveal.
    if (!panel || !_menuManager->PlayOpenSingleAnimaton(panel)) RevealAtOnce();
}

void ActorManager::MoveCamera(std::string_view move, std::string shown) {
    actorToShow = std::move(shown);
    actorCamera->GetComponent<Animator>()->SetTrigger(fmt::format("MoveCamera{}", move));
}

void ActorManager::PlaceFigures() {
    for (const Ref<Object>& holder : Stage::Require("Actors")->Children())
        holder->SetLocalPosition(holder->Name() == actorToShow ? engine::Vec2(0) : outOfView);
}

void ActorManager::SetTextVisible(bool visible) {
    _storyManager->actorText->GetComponent<engine::CanvasGroup>()->SetAlpha(visible ? 1 : 0);
}

void ActorManager::RevealAtOnce() {
    Box().AnimScaleFinish();
    Box().Owner().SetScale(1);
}

void ActorManager::Close(Actor panel) {
    if (const auto animator = panel ? panel->GetComponent<Animator>() : nullptr)
        _menuManager->PlayStopSingleAnimaton(animator);
}

bool ActorManager::SetTalking(bool talking) {
    const auto data = Book().GetActorData(currentActor);
    // A known actor that is not skeletal has no mouth to move, which counts as success; an unknown
    // one returns false, as does a skeletal one without its figure on stage.
    if (!data || !data->isSkeletal) return data != nullptr;
    const Actor speaker = GetCurrentActor();
    const auto figure = speaker ? speaker->GetComponent<ActorControl>() : nullptr;
    if (figure) figure->Talk(talking);
    return static_cast<bool>(figure);
}

void ActorManager::CurrentActorStartTalk() {
    if (!SetTalking(true)) Log::Error("GLUMAC Talk: " + currentActor);
}

void ActorManager::CurrentActorStopTalk() {
    if (!SetTalking(false)) Log::Info("!!!!!!!!!!!!!!!!!!!!!!!!!!GLUMAC Talk: " + currentActor);
}

void ActorManager::UpdateNamePlate() {
    if (Book().GetActorData(currentActor) && !HasTextOnMe(currentActor)) {
        // Forgetting the name makes the next plate count as a change, so it comes with the delay.
        lastActorName.clear();
        return DisableName();
    }
    const std::string shown = LineText::SpeakerName(currentActor);
    const bool isNobody = currentActor == "none";
    NamePlate().GetComponentInChildren<engine::Label>()->SetText(isNobody ? "" : shown);
    // On the first pass through here the name is made to count as unchanged, so the plate appears
    // at once unless nobody speaks.
    if (!std::exchange(firstSetName, true)) lastActorName = shown;
    // The exchange stores the new name and compares the old one. The same name twice keeps the
    // plate up; a different one hides it and brings it back after namePlateDelay, 0.3 seconds.
    const bool isSame = std::exchange(lastActorName, shown) == shown;
    if (isSame && !isNobody) return NamePlate().SetActive(true);
    DisableName();
    if (!isNobody) StartRoutine("EnableName", EnableName());
}

Object& ActorManager::NamePlate() const {
    return *Stage::Require(*GetActor(textActor), "Name");
}

engine::Routine ActorManager::EnableName() {
    co_await engine::Seconds(namePlateDelay);
    NamePlate().SetActive(true);
}

void ActorManager::DisableName() {
    // A waiting EnableName would otherwise bring the plate back after it was hidden.
    StopRoutine("EnableName");
    NamePlate().SetActive(false);
}

void ActorManager::TurnBackground() {
    const BackgroundSide side = SideOf(currentActor);
    // The side is stored even without an animator, and the trigger is sent only on a change, so
    // two lines by "Me" in a row turn the background once at most.
    if (std::exchange(backgroundPosition, side.name) != side.name && anim_backgound)
        anim_backgound->SetTrigger(side.trigger);
}

void ActorManager::BackgroundSet(std::string_view name) {
    static constexpr struct {
        std::string_view tag, trigger, state;
    } turns[] = {{"Center", "goCenter", "Center"},
                 {"Left", "goLeftCenter", "CenterToLeft"},
                 {"Right", "goRightCenter", "CenterToRight"}};
    for (const auto& turn : turns) {
        // The tag on CanvasBack picks the turn: Left sends goLeftCenter, unless the animator is
        // already in CenterToLeft.
        if (turn.tag != Stage::Require("CanvasBack")->Tag()) continue;
        if (anim_backgound->CurrentState() != turn.state) anim_backgound->SetTrigger(turn.trigger);
        return;
    }
    Log::Error(fmt::format("BackgroundSet - invalid TAG : {}", name));
}

void ActorManager::ShowCurrentActor(bool isShow) {
    if (!isShow) {
        // Must be kept before CloseAll, which sets currentActor to "none". Showing again without
        // an earlier hide uses the initial "none" and brings up nobody.
        lastShowActor = currentActor;
        Box().MoveInto(Stage::Require(*GetActorForTextBox(), Stage::textBoxPlace));
        Box().SetText("");
        return CloseAll();
    }
    // Emptied first: that also stops a reveal, without which a waiting line has no way on.
    Box().SetText("");
    ShowActor(lastShowActor);
    Box().SetPosition(GetActorForTextBox());
    for (const char* kiss : {"Me_Dorvik", "Me_Branzel"}) {
        // The first kiss object found ends the method, so the flowers below are hidden only when
        // neither is on stage.
        if (const Ref<Object> found = engine::Find(Stage::InTalk(kiss))) return found->SetAsFirstSibling();
    }
    if (const Ref<Object> flowers = engine::Find(Stage::InTalk("Flower_Rumbek"))) flowers->SetActive(false);
}

void ActorManager::MoveActor(std::string_view actorName, float pomeraj) {
    const Actor moved = GetActor(actorName);
    if (!moved) return Log::Error(fmt::format("MoveActor( {}, {})", actorName, pomeraj));
    // The shift is relative and horizontal, so repeated calls add up: from x 10, two calls with 5
    // end at 20.
    moved->SetLocalPosition(moved->LocalPosition() + engine::Vec2(pomeraj, 0));
}

engine::Routine ActorManager::Test() {
    co_await engine::Seconds(0.01);
    _menuManager->PlayOpenSingleAnimaton(Box().GetComponent<Animator>());
}

}  // namespace quenby
