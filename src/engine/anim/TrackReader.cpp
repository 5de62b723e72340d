/*
 * Turns a track element into keys, an ease and the index of a channel. Channels and sprites are
 * collected in lists of the controller, and tracks refer to them by position, so entries already
 * there must keep their places. The property is settled before the keys are read, because it
 * decides how their text is understood.
 */
#include "engine/anim/TrackReader.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Strings.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Values.h"

namespace engine {
namespace {

using Property = AnimationChannel::Property;

/// In the order of `Property`, and then the position as an offset.
constexpr std::string_view propertyNames[] = {"position", "rotation", "scale",  "size",    "color", "opacity",
                                              "fill",     "sprite",   "active", "visible", "offset"};
// The positions are cast to AnimationTrack::Ease, so the order must be that of the enum.
constexpr std::string_view easeNames[] = {"smooth", "linear", "in", "out", "back", "step"};

template <class T>
T Read(const Authored& authored) {
    T value{};
    ReadValue(value, authored);
    return value;
}

// A sprite is animated as its position in the list, which fits into a number like other values.
// Equal sprites share one entry.
int IndexOfSprite(const Asset<Sprite>& sprite, std::vector<Asset<Sprite>>& sprites) {
    const auto index = std::ranges::find(sprites, sprite) - sprites.begin();
    if (index == std::ssize(sprites)) sprites.push_back(sprite);
    return static_cast<int>(index);
}

AnimatedValue ReadKeyValue(const Authored& text, Property property, AnimatorController& controller) {
    switch (property) {
        case Property::Position:
        case Property::Scale:
        case Property::Size:
            return {Read<Vec2>(text), 0, 0};
        case Property::Color: {
            const Color color = Read<Color>(text);
            return {color.r, color.g, color.b, color.a};
        }
        case Property::Sprite:
            return {IndexOfSprite(Read<Asset<Sprite>>(text), controller.sprites), 0, 0, 0};
        case Property::Active:
        case Property::Visible:
            // Accepts 1 and 0 besides whatever reads as a bool.
            return {text.Text() == "1" || (text.Text() != "0" && Read<bool>(text)), 0, 0, 0};
        default:
            // Rotation, opacity and fill are single numbers.
            return {Read<float>(text), 0, 0, 0};
    }
}

std::vector<AnimationTrack::Key> ReadKeys(const XmlElement& element, Property property,
                                          AnimatorController& controller) {
    std::vector<AnimationTrack::Key> keys;
    // The text "0:1; 0.5:3;" gives the value 1 at time 0 and 3 at 0.5; the empty piece after the
    // last semicolon is skipped.
    for (const std::string& text : Split(element.Attribute("keys"), ';')) {
        const std::string_view key = Trim(text);
        if (key.empty()) continue;
        const std::size_t colon = key.find(':');
        // A key without a colon stands at time 0, so a constant can be written as its value alone.
        // After a key with a later time it fails the check below.
        const std::optional<float> time = colon == key.npos ? 0.f : TryParseFloat(key.substr(0, colon));
        // Equal times are allowed, and the first key may not be negative.
        if (!time || *time < (keys.empty() ? 0 : keys.back().time))
            element.place.Fail(fmt::format("the key \"{}\" needs a time, no earlier than the last", key));
        // Only the first colon divides, so the value may hold others. As an attribute with the
        // element's place, it can go through the same readers as whole attributes.
        const XmlAttribute value{"keys", std::string(Trim(colon == key.npos ? key : key.substr(colon + 1))),
                                 element.place};
        keys.push_back({*time, ReadKeyValue(value, property, controller)});
    }
    if (keys.empty()) element.place.Fail("a track needs a key");
    return keys;
}

int IndexOfChannel(const AnimationChannel& channel, std::vector<AnimationChannel>& channels) {
    const auto found = std::ranges::find_if(channels, [&](const AnimationChannel& known) {
        return known.property == channel.property && known.path == channel.path;
    });
    // The index is taken before push_back, which would invalidate the iterator.
    const int index = static_cast<int>(found - channels.begin());
    if (found == channels.end()) {
        channels.push_back(channel);
    } else if (found->isOptional) {
        *found = channel;
    }
    return index;
}

}  // namespace

AnimationTrack ReadTrack(const XmlElement& element, bool isOptional, AnimatorController& controller) {
    element.AllowAttributes({"path", "property", "keys", "ease", "optional"});
    AnimationTrack track;
    // The name "offset" is at position 10, past the last Property, so it must be turned into
    // Position here. Offset and position tracks of one path share a channel.
    track.isOffset = element.Attribute("property") == "offset";
    const int named = Authored(*element.FindAttribute("property")).Choose(propertyNames);
    const AnimationChannel channel{element.AttributeOr("path", "."),
                                   track.isOffset ? Property::Position : static_cast<Property>(named),
                                   element.BoolAttributeOr("optional", isOptional), element.place};
    track.channel = IndexOfChannel(channel, controller.channels);
    if (const XmlAttribute* ease = element.FindAttribute("ease"))
        track.ease = static_cast<AnimationTrack::Ease>(Authored(*ease).Choose(easeNames));
    // Overrides the ease that was given: there is nothing between two sprites or between shown and
    // hidden.
    if (channel.IsStepped()) track.ease = AnimationTrack::Ease::Step;
    track.keys = ReadKeys(element, channel.property, controller);
    return track;
}

}  // namespace engine
