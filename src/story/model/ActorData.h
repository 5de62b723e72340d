#pragma once

#include "story/model/GlobalEnum.h"
#include "story/model/Lookup.h"

namespace quenby {

struct ActorData {
    ActorData() = default;
    /// A flag is set by 1 alone.
    ActorData(std::string name, std::string texture, int skeletal, int textOnMe)
        : name(std::move(name)),
          texture(std::move(texture)),
          isSkeletal(skeletal == 1),
          isTextOnMe(textOnMe == 1) {}

    std::string name = "Me";
    /// The sheet of a sprite actor.
    std::string texture = "actor_0";
    ActorEmotion emotion = ActorEmotion::Neutral;
    std::string clothes = "Default";
    std::string hair = "Straight";
    bool isSkeletal = false;
    bool isTextOnMe = false;
    /// The animation layers that make up each emotion.
    TextMap<std::vector<std::string>> dicEmoParameter;
    /// The display name by language code.
    TextMap<std::string> dicNames;
};

}  // namespace quenby
