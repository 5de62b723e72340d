#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Asset.h"

namespace engine {

struct XmlElement;

/// A tree of groups that sources play through. A group's level is that of the current snapshot plus its
/// exposed parameter, both in decibels; -80 dB is silence.
///
///     <mixer>
///       <group name="Master" parameter="masterVolume">
///         <group name="One" parameter="VolumeOne"/>
///         <group name="Two" parameter="VolumeTwo"/>
///       </group>
///       <snapshot name="First"><level group="Two" volume="-80"/></snapshot>  <!-- where it starts -->
///       <snapshot name="Second"><level group="One" volume="-80"/></snapshot>
///     </mixer>
class AudioMixer {
public:
    explicit AudioMixer(const XmlElement& mixer);
    static Asset<AudioMixer> Load(std::string_view path);

    /// An unknown parameter, group or snapshot is a `Fault`.
    void SetParameter(std::string_view name, float decibels);
    float GetParameter(std::string_view name) const;
    int GroupIndex(std::string_view name) const;
    int SnapshotIndex(std::string_view name) const;

    /// Cross-fades at equal power from the levels of this moment, over that much real time.
    void TransitionTo(int snapshot, double seconds);
    /// The factor on the samples of a group now, its ancestors included.
    float Gain(int group) const;
    /// While this is set, only the sounds that are in no group are heard.
    static void SilenceAll(bool silenced) { areAllSilenced = silenced; }

private:
    struct Group {
        std::string name, parameter;
        std::optional<int> parent;
        float decibels = 0;
        float fromGain = 1, toGain = 1;
    };
    struct Snapshot {
        std::string name;
        std::vector<float> gains;
    };

    void ReadGroup(const XmlElement& element, std::optional<int> parent);
    void ReadSnapshot(const XmlElement& element);
    float SnapshotGain(const Group& group) const;

    static inline bool areAllSilenced = false;
    std::vector<Group> groups;
    std::vector<Snapshot> snapshots;
    double transitionStart = 0, transitionLength = 0;
};

/// A group of a mixer, written as the mixer's path and its name: "Audio/Mixer/One".
struct AudioGroup {
    Asset<AudioMixer> mixer;
    int index = 0;

    static Asset<AudioGroup> Load(std::string_view path);
    float Gain() const { return mixer->Gain(index); }
};

/// A snapshot of a mixer, written in the same way: "Audio/Mixer/First".
struct AudioSnapshot {
    Asset<AudioMixer> mixer;
    int index = 0;

    static Asset<AudioSnapshot> Load(std::string_view path);
    void TransitionTo(double seconds) const { mixer->TransitionTo(index, seconds); }
};

}  // namespace engine
