#pragma once

#include <optional>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Ref.h"

namespace engine {

class CloneMap;
class Component;
class Object;

/// A channel's property on an actual object, with the value that it had when it was found.
class AnimatedProperty {
public:
    /// Nothing when the object, or the component that has the property, is missing.
    static std::optional<AnimatedProperty> Find(const AnimationChannel& channel, Object& root);

    bool IsSameAs(const AnimatedProperty& other) const;
    const AnimatedValue& AuthoredValue() const { return authored; }
    /// Does nothing once the object is gone.
    void Write(const AnimatedValue& value, const std::vector<Asset<Sprite>>& sprites) const;
    /// Moves on to the clone of its object.
    void Follow(const CloneMap& clones);

private:
    bool FindComponent();
    AnimatedValue Read();

    AnimationChannel::Property property;
    Ref<Object> object;
    Ref<Component> component;
    bool isOfGroup = false;
    AnimatedValue authored{0};
    Asset<Sprite> authoredSprite;
};

}  // namespace engine
