#pragma once

#include <vector>

#include "engine/anim/AnimatedProperty.h"
#include "engine/anim/LayerPlayer.h"

namespace engine {

/// The properties that a controller drives under one object. It blends the layers into a pose, and writes
/// what changed.
class Rig {
public:
    explicit Rig(Asset<AnimatorController> controller);

    /// Looks for the channels that are not bound yet. The next pose writes all that it keys.
    void Bind(Object& root);
    void Follow(const CloneMap& clones);
    /// Answers whether it wrote anything.
    bool Show(const std::vector<LayerPlayer>& layers);

private:
    struct Slot {
        AnimatedProperty property;
        AnimatedValue written, value{0}, change{0};
        bool isKeyed = false;
        bool mustWriteIfKeyed = false;
    };
    static constexpr int unbound = -1;

    int SlotOf(const AnimatedProperty& property);
    void Blend(const LayerPlayer& layer);
    void Blend(const LayerPlayer& layer, const LayerPlayer::Showing& shown, float share, bool leads);

    Asset<AnimatorController> controller;
    /// Channels that reach one property by different paths share a slot.
    std::vector<int> slotOfChannel;
    std::vector<Slot> slots;
};

}  // namespace engine
