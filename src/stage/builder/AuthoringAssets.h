#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

// The lists from which a stage is put together. The game itself reads none of them.

namespace quenby {

struct ObjectContainer {
    std::vector<engine::Asset<engine::Template>> objects;
};

struct ActorContainer {
    std::string name;
    std::vector<engine::Asset<engine::Template>> actor;
    engine::Vec3 position{0};
};

struct Actors {
    std::vector<ActorContainer> allActors;
};

}  // namespace quenby
