#pragma once

#include <span>

#include "engine/scene/Component.h"
#include "story/model/ActionStory.h"

namespace quenby {

class ActorManager;
class StoryManager;

/// Runs the commands that scene files attach to lines and answers.
class ActionManager final : public engine::Component {
public:
    static void Describe(engine::Type<ActionManager>& type);

    /// A command that cannot be carried out is logged with its text, and ends the list.
    void DoActions(std::span<const ActionStory> actions);
    /// A missing or bad parameter is a `Fault`.
    void DoAction(const ActionStory& action);

    /// The commands that have a handler here.
    static std::vector<std::string_view> CommandNames();

    void AnimationActor(std::string anima);
    void ChangeClothes(const std::string& typeClothe);
    void ChangeClothesOther(const std::string& typeClothe, std::string_view actor);
    void AddRemoveClothes(std::string_view typeClothe, std::string_view add);
    void RealName(std::string_view isOn);
    /// Sends the player to the editor; when the story comes back to the line, moves it on.
    void ShowEditAvatar();

    void SetUp() override;

private:
    engine::Ref<ActorManager> _actorManager;
    engine::Ref<StoryManager> _storyManager;
};

}  // namespace quenby
