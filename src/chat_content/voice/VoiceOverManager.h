#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

namespace quenby {

class SoundManager;
class VoiceOverPrompt;

/// Holds the voice clips of the story scene on stage. The first one lasts for the whole run.
class VoiceOverManager final : public engine::Component {
public:
    /// By "CHAPTER-SCENE-ITEM-LINE". A voiced line that was not recorded or downloaded has a null clip.
    using ClipTable = std::map<std::string, engine::Asset<engine::AudioClip>, std::less<>>;

    static void Describe(engine::Type<VoiceOverManager>& type);

    static inline engine::Ref<VoiceOverManager> instance;

    /// Replaces `voiceOver` with the table of the story's current scene, whose keys begin with the arguments.
    /// A scene that cannot be read is logged, and has no voices.
    void LoadVoiceOver(int chapter, std::string_view scene);
    /// The clip under that key, or null.
    engine::Asset<engine::AudioClip> ClipOf(std::string_view key) const;

    void Start() override;

    int voiceOverAvailableChapterCount = 0;
    ClipTable voiceOver;

private:
    engine::Ref<SoundManager> soundManager;
    engine::Ref<VoiceOverPrompt> voiceOverPrompt;
};

}  // namespace quenby
