#pragma once

#include <string>

#include "engine/core/Color.h"

namespace quenby {

struct MyColor {
    std::string idCol = "0";
    /// "vivid" and "hard" choose a material; anything else means the default one.
    std::string shader = "null";
    engine::Color col;
};

/// A hair style: the names of the actor's objects that show it.
struct HairType {
    std::string idHairType = "0";
    std::string back = "HairBack01";
    std::string front = "HairFront1";
    std::string side = "null";
    /// A text that the names of its head-wear objects contain.
    std::string headWear = "null";
};

/// A predefined outfit.
struct ClothesType {
    std::string idClothes = "0";
    std::string name = "Crimson";
};

struct EarringType {
    std::string idEarring, name;
};

struct HairAccessories {
    std::string idAccessories = "0";
    /// The actor's object is "ACC_" and this name.
    std::string name = "Crimson";
};

}  // namespace quenby
