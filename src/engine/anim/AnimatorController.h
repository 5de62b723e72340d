#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationTrack.h"
#include "engine/core/Asset.h"
#include "engine/core/Xml.h"

namespace engine {

class Sprite;

struct AnimationParameter {
    enum class Kind { Bool, Int, Trigger };

    std::string name;
    Kind kind;
    int start = 0;
};

/// A property of a descendant that some track drives.
struct AnimationChannel {
    enum class Property { Position, Rotation, Scale, Size, Color, Opacity, Fill, Sprite, Active, Visible };

    std::string path;
    Property property;
    bool isOptional;
    Place place;

    bool IsStepped() const { return property >= Property::Sprite; }
};

struct AnimationEvent {
    float time;
    std::string operation;
    std::optional<XmlAttribute> value;
    bool isOptional;
    Place place;
};

struct AnimationTransition {
    struct Condition {
        int parameter, value;
    };

    int to = 0;
    std::vector<Condition> conditions;
    bool waitsForEnd = false;
    bool usesTrigger = false;
    float fade = 0;
};

struct AnimationState {
    std::string name;
    float length = 0;
    bool loops = false;
    /// Whether, going round as idle motion, it may move in slow steps: each of them changes it by about a
    /// pixel at most, and what it switches (a sprite, an object shown) it keeps for ten of them or more.
    bool changesSlowly = false;
    std::vector<AnimationTrack> tracks;
    /// In order of time.
    std::vector<AnimationEvent> events;
    std::vector<AnimationTransition> transitions;
};

struct AnimationLayer {
    std::string name;
    float weight = 1;
    bool isAdditive = false;
    /// At least one; the first is where the layer starts.
    std::vector<AnimationState> states;
    std::vector<AnimationTransition> fromAnyState;
};

/// A state machine as a file in Animations/ describes it, shared by all the animators that play it.
struct AnimatorController {
    std::vector<AnimationParameter> parameters;
    std::vector<AnimationLayer> layers;
    std::vector<AnimationChannel> channels;
    std::vector<Asset<Sprite>> sprites;

    static Asset<AnimatorController> Load(std::string_view path);
};

/// The position of the parameter, layer or state of that name.
template <class Named>
std::optional<int> IndexOfName(const std::vector<Named>& list, std::string_view name) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].name == name) return static_cast<int>(i);
    }
    return {};
}

}  // namespace engine
