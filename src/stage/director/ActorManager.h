#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "story/model/Lookup.h"
#include "story/model/StoryItem.h"

namespace quenby {

class ActorControl;
class MenuManager;
class StoryManager;
class TextBox;

/// The stage director: it shows whoever speaks, with their name, emotion and props, and dresses the heroine.
class ActorManager final : public engine::Component {
public:
    using Actor = engine::Ref<engine::Object>;

    static void Describe(engine::Type<ActorManager>& type);

    /// Registers the actors that have just been built, and brings the stage to its opening state.
    void InitializeActorManager();
    /// Empty for one that is not on stage.
    Actor GetActor(std::string_view name) const;
    Actor GetCurrentActor() const { return GetActor(currentActor); }
    Actor GetActorForTextBox() const;

    /// The line's text is revealed once its speaker has arrived.
    void SetActor(const Line& _line);
    void ShowActor(std::string name);
    void CloseAll() { ShowActor("none"); }
    /// Puts the figure that the camera is turning to in front of it, and the others out of view.
    void PlaceFigures();
    void CurrentActorStartTalk();
    void CurrentActorStopTalk();
    void DisableName();
    /// Hands the text box from the stage to a choice panel, or back.
    void ShowCurrentActor(bool isShow);
    void BackgroundSet(std::string_view name);
    void MoveActor(std::string_view actorName, float pomeraj);
    engine::Routine Test();

    void ChangeClothes(const std::string& typeClothe);
    void RevertClothes();
    void SaveClothes();
    void AddRemoveClothes(std::string_view typeClothe, bool add);
    void SetBowMe(const std::string& active);
    /// What `ChangeClothes` or `SetBowMe` will show of the heroine, to be loaded before it does; none in a
    /// scene without her.
    std::vector<Actor> CostumeShown(std::string_view typeClothe) const;
    Actor BowShown() const;
    void SetHelmetTaiven(const std::string& active);
    /// Only checks its arguments: hair does not change on stage.
    void ChangeHairStyle(std::string_view typeHair, std::string_view actorName);
    void ResetLocalPosition(std::string_view actorName);
    /// Does nothing for an actor that is no figure on this stage.
    void ChangeEmotion(std::string_view actorName, ActorEmotion emotion);

    /// Runs the prop animation that waits in `GlobalVariables::strAnimActor`.
    void AnimationActor(Actor currActor);
    void AnimationActorCurrActor() { AnimationActor(GetCurrentActor()); }
    void AnimationActorStop(Actor currActor);
    void ClockSet(int h, int min);
    void AnimationClock(bool onOff);
    engine::Routine AnimaClock();
    void FinishAnimationClock();
    /// Any mode but "Move" waits for `CheckFinishChoiceser`.
    void KissAnimation(std::string kissed, std::string mode);
    void CheckFinishChoiceser();
    void FlowerAnimation(std::string giver, std::string mode);

    std::string currentActor = "none";

private:
    TextBox& Box() const;
    void RegisterActors();
    void ShowFigure(const std::string& name);
    void ShowCanvasActor(const std::string& name, engine::Object& object);
    void MoveCamera(std::string_view move, std::string shown);
    void SetTextVisible(bool visible);
    void RevealAtOnce();
    void ShowEmotion(const Line& line);
    bool SetTalking(bool talking);
    engine::Object& NamePlate() const;
    void UpdateNamePlate();
    engine::Routine EnableName();
    void TurnBackground();
    void Close(Actor panel);
    void PutOnSavedLook();
    bool RunPropAnimation(std::string_view animation, engine::Object& object);
    void RunKiss();

    TextMap<Actor> dicActors;
    std::string backgroundPosition = "Center";
    engine::Ref<MenuManager> _menuManager;
    engine::Ref<StoryManager> _storyManager;
    engine::Ref<engine::Animator> anim_backgound;
    engine::Ref<engine::Object> actorCamera;
    bool firstSetName = false;
    std::string lastActorName;
    int animaH = 0, animaMin = 0;
    /// The kiss or flower scene that was asked for last.
    std::string actor = "none", animMode = "none";
    std::string lastShowActor = "none";
    std::vector<std::vector<engine::Asset<engine::Sprite>>> tex_Actor;
};

}  // namespace quenby
