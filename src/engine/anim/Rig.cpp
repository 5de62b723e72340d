/*
 * Turns the showing states of all layers into one value per property and writes those that differ
 * from the last pose. Bind connects channels to slots, and Show starts each slot at its authored
 * value, blends the layers over it in order, and writes at the end. A property that is no longer
 * keyed thereby returns to its authored value.
 */
#include "engine/anim/Rig.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

using Property = AnimationChannel::Property;

/// The value that a track asks for, over the value that the layers below give.
AnimatedValue Aim(const AnimationTrack& track, Property property, bool isAdditive, AnimatedValue keyed,
                  const AnimatedValue& below, const AnimatedValue& authored) {
    // An offset counts from the authored value in a normal layer, and from the pose so far in an
    // additive one.
    if (track.isOffset) return keyed + (isAdditive ? below : authored);
    if (isAdditive && property == Property::Rotation) return below + keyed;
    // Scales multiply: 2 below and a key of 1.5 give 3.
    if (isAdditive && property == Property::Scale) return below * keyed;
    return keyed;
}

}  // namespace

Rig::Rig(Asset<AnimatorController> played)
    : controller(std::move(played)), slotOfChannel(controller->channels.size(), unbound) {}

void Rig::Bind(Object& root) {
    for (std::size_t i = 0; i < slotOfChannel.size(); ++i) {
        // Channels not found stay unbound, so a later call can still find them.
        if (slotOfChannel[i] != unbound) continue;
        if (const auto found = AnimatedProperty::Find(controller->channels[i], root))
            slotOfChannel[i] = SlotOf(*found);
    }
    for (Slot& slot : slots) slot.mustWriteIfKeyed = true;
}

int Rig::SlotOf(const AnimatedProperty& property) {
    const auto same = [&](const Slot& slot) { return slot.property.IsSameAs(property); };
    const auto index = std::ranges::find_if(slots, same) - slots.begin();
    // The authored value counts as already written, so a slot that stays at it costs no write.
    if (index == std::ssize(slots)) slots.push_back({property, property.AuthoredValue()});
    return static_cast<int>(index);
}

void Rig::Follow(const CloneMap& clones) {
    for (Slot& slot : slots) slot.property.Follow(clones);
}

bool Rig::Show(const std::vector<LayerPlayer>& layers) {
    for (Slot& slot : slots) {
        slot.value = slot.property.AuthoredValue();
        slot.isKeyed = false;
    }
    for (const LayerPlayer& layer : layers) {
        if (layer.Weight() > 0) Blend(layer);
    }
    bool wrote = false;
    // By index: switching an object on or off runs code that may come back here.
    for (std::size_t i = 0; i < slots.size(); ++i) {
        Slot& slot = slots[i];
        // The flag is taken even if nothing keys the slot, so it holds for this pose only.
        const bool mustWrite = std::exchange(slot.mustWriteIfKeyed, false) && slot.isKeyed;
        if (slot.value == slot.written && !mustWrite) continue;
        // This is set before Write, so that a nested call compares with the new value.
        slot.written = slot.value;
        slot.property.Write(slot.value, controller->sprites);
        wrote = true;
    }
    return wrote;
}

void Rig::Blend(const LayerPlayer& layer) {
    const std::vector<LayerPlayer::Showing>& shown = layer.Shown();
    float uncovered = 1;
    // From the newest back, each state takes its part of what is still uncovered. If the current
    // one covers 0.25, the shares are 0.25 and 0.75. The state whose share brings the uncovered
    // part down to a half or less leads; here that is the older one.
    for (auto state = shown.rbegin(); state != shown.rend(); ++state) {
        const float share = uncovered * state->Cover();
        Blend(layer, *state, share, uncovered > 0.5f && uncovered - share <= 0.5f);
        uncovered -= share;
    }
    // This must match isAlone in the other Blend, which then sets values directly and leaves no
    // change to add.
    if (shown.size() == 1 && layer.Weight() == 1) return;
    // Changes are added only after all states, so that each is measured from the same value below.
    // Taking them out leaves 0 for the next layer.
    for (Slot& slot : slots) slot.value += std::exchange(slot.change, AnimatedValue(0));
}

/// Stepped properties follow the state that `leads` the fade.
void Rig::Blend(const LayerPlayer& layer, const LayerPlayer::Showing& shown, float share, bool leads) {
    const bool isAlone = layer.Shown().size() == 1 && layer.Weight() == 1;
    for (const AnimationTrack& track : shown.state->tracks) {
        if (slotOfChannel[track.channel] == unbound) continue;
        Slot& slot = slots[slotOfChannel[track.channel]];
        const AnimationChannel& channel = controller->channels[track.channel];
        const AnimatedValue aim =
            Aim(track, channel.property, layer.Layer().isAdditive,
                track.Sample(static_cast<float>(shown.time)), slot.value, slot.property.AuthoredValue());
        slot.isKeyed = true;
        if (channel.IsStepped()) {
            if (leads && layer.Weight() >= 0.5f) slot.value = aim;
        } else if (isAlone) {
            slot.value = aim;
        } else {
            // Over 10, aims of 20 and 30 with shares 0.25 and 0.75 at weight 0.5 add 1.25 and 7.5,
            // which gives 18.75.
            slot.change += (aim - slot.value) * share * layer.Weight();
        }
    }
}

}  // namespace engine
