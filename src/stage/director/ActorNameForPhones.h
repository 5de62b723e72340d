#pragma once

#include "engine/scene/Component.h"

namespace quenby {

/// Shows an actor's name, in the chosen language, in its object's label.
class ActorNameForPhones final : public engine::Component {
public:
    static void Describe(engine::Type<ActorNameForPhones>& type);

    void Start() override;

private:
    std::string actorName;
    /// Shown when the story has no name for the actor in this language.
    std::string nameForActor;
};

}  // namespace quenby
