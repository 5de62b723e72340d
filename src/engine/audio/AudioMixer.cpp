/*
 * Reads a mixer from XML and works out how loud a group is at the moment it is asked. Groups lie
 * in one flat vector, a parent before its children, and a snapshot's gains run parallel to it, so
 * one index serves both. A transition only stores its two ends, its start and its length; Gain
 * then computes the level from the real clock, with no update per frame.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Xml.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

constexpr float silence = -80;

// Decibels of amplitude to a factor: 0 gives 1, -20 gives 0.1, and -80 or less gives exactly 0
// instead of 0.0001.
float ToGain(float decibels) {
    return decibels <= silence ? 0 : std::pow(10.f, decibels / 20);
}

template <class Item>
int IndexOf(const std::vector<Item>& items, std::string Item::*key, std::string_view name,
            std::string_view kind) {
    const auto found = std::ranges::find(items, name, key);
    // A group without a parameter keeps an empty one, so an empty name would otherwise match the
    // first such group.
    if (name.empty() || found == items.end())
        throw Fault(fmt::format("the mixer has no {} \"{}\"", kind, name));
    return static_cast<int>(found - items.begin());
}

template <class Part>
Asset<Part> LoadPart(std::string_view path, int (AudioMixer::*indexOf)(std::string_view) const) {
    // Splits at the last slash: "Audio/Mixer/One" loads the mixer "Audio/Mixer" and looks up "One"
    // in it.
    const std::size_t slash = path.rfind('/');
    const Asset<AudioMixer> mixer = AudioMixer::Load(path.substr(0, slash));
    return std::make_shared<Part>(Part{mixer, (*mixer.*indexOf)(path.substr(slash + 1))});
}

}  // namespace

AudioMixer::AudioMixer(const XmlElement& mixer) {
    if (mixer.name != "mixer") mixer.place.Fail("expected a <mixer>");
    for (const XmlElement& child : mixer.children) {
        if (child.name != "snapshot") ReadGroup(child, {});
    }
    // Snapshots need the complete list of groups for their size and their names, so they wait for
    // a second pass and may stand anywhere among the groups.
    for (const XmlElement* snapshot : mixer.Children("snapshot")) ReadSnapshot(*snapshot);
    // A length of 0 puts the first snapshot in force at once. Without snapshots the groups keep
    // their gain of 1.
    if (!snapshots.empty()) TransitionTo(0, 0);
}

Asset<AudioMixer> AudioMixer::Load(std::string_view path) {
    return SharedAsset<AudioMixer>(path, [path] { return std::make_shared<AudioMixer>(LoadXml(path)); });
}

void AudioMixer::ReadGroup(const XmlElement& element, std::optional<int> parent) {
    if (element.name != "group") element.place.Fail("expected a <group>");
    element.AllowAttributes({"name", "parameter"});
    // The index is taken before the push, and the children receive it as their parent.
    const int index = static_cast<int>(groups.size());
    groups.push_back({element.Attribute("name"), element.AttributeOr("parameter", ""), parent});
    for (const XmlElement& child : element.children) ReadGroup(child, index);
}

void AudioMixer::ReadSnapshot(const XmlElement& element) {
    element.AllowAttributes({"name"});
    // A group that the snapshot does not mention plays at gain 1, which is 0 dB.
    Snapshot snapshot{element.Attribute("name"), std::vector<float>(groups.size(), 1)};
    for (const XmlElement& level : element.children) {
        if (level.name != "level") level.place.Fail("expected a <level>");
        level.AllowAttributes({"group", "volume"});
        const auto group = std::ranges::find(groups, level.Attribute("group"), &Group::name);
        if (group == groups.end()) level.place.Fail("the mixer has no such group");
        snapshot.gains[group - groups.begin()] = ToGain(level.FloatAttributeOr("volume", 0));
    }
    snapshots.push_back(std::move(snapshot));
}

void AudioMixer::SetParameter(std::string_view name, float decibels) {
    groups[IndexOf(groups, &Group::parameter, name, "parameter")].decibels = decibels;
}

float AudioMixer::GetParameter(std::string_view name) const {
    return groups[IndexOf(groups, &Group::parameter, name, "parameter")].decibels;
}

int AudioMixer::GroupIndex(std::string_view name) const {
    return IndexOf(groups, &Group::name, name, "group");
}

int AudioMixer::SnapshotIndex(std::string_view name) const {
    return IndexOf(snapshots, &Snapshot::name, name, "snapshot");
}

void AudioMixer::TransitionTo(int snapshot, double seconds) {
    for (std::size_t i = 0; i < groups.size(); ++i) {
        // SnapshotGain still needs the old target, start and length here, so they are replaced
        // only afterwards. A transition that interrupts another therefore starts from the level
        // reached so far.
        groups[i].fromGain = SnapshotGain(groups[i]);
        groups[i].toGain = snapshots.at(snapshot).gains[i];
    }
    transitionStart = Time::RealNow();
    transitionLength = seconds;
}

float AudioMixer::Gain(int index) const {
    if (areAllSilenced) return 0;
    const Group& group = groups.at(index);
    // Factors multiply up the tree: a group at 0.5 under a parent at 0.1 comes out at 0.05.
    return SnapshotGain(group) * ToGain(group.decibels) * (group.parent ? Gain(*group.parent) : 1);
}

float AudioMixer::SnapshotGain(const Group& group) const {
    const double elapsed = Time::RealNow() - transitionStart;
    // This also keeps a length of 0 out of the division below.
    if (elapsed >= transitionLength) return group.toGain;
    const auto progress = static_cast<float>(elapsed / transitionLength);
    // The squares, which are the power, are what moves evenly: halfway from 0 to 1 the gain is
    // about 0.71, not 0.5.
    return std::sqrt(std::lerp(group.fromGain * group.fromGain, group.toGain * group.toGain, progress));
}

Asset<AudioGroup> AudioGroup::Load(std::string_view path) {
    return LoadPart<AudioGroup>(path, &AudioMixer::GroupIndex);
}

Asset<AudioSnapshot> AudioSnapshot::Load(std::string_view path) {
    return LoadPart<AudioSnapshot>(path, &AudioMixer::SnapshotIndex);
}

}  // namespace engine
