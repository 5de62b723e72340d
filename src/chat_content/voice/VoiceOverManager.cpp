/*
 * Builds a table of voice clips for the story's current scene and answers lookups in it. The
 * scene's XML tells which lines are voiced and how they are numbered, the scene's name tells which
 * package holds the recordings, and the two together give each clip's name. Loading replaces the
 * whole table, so keys of the previous scene stop working.
 */
#include "chat_content/voice/VoiceOverManager.h"

#include <fmt/format.h>

#include "chat_content/packages/ContentBundleManager.h"
#include "chat_content/voice/VoiceOverPrompt.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "engine/core/Xml.h"
#include "localisation_sound/SoundManager.h"
#include "story/model/StoryPaths.h"
#include "story/model/StoryState.h"

using namespace engine;

namespace quenby {
namespace {

constexpr std::string_view scenePrefix = "scene_";

// The place of a voiced line: its item's number in the scene and its index within that item, both
// from 0.
struct VoicedLine {
    int item, line;
};

/// Numbers the items as the story does: a choice takes one number, and each of its responses another.
std::vector<VoicedLine> VoicedLines(const XmlElement& root) {
    std::vector<VoicedLine> voiced;
    int item = 0;
    const auto addItem = [&](const std::vector<const XmlElement*>& lines) {
        for (int line = 0; line < std::ssize(lines); ++line) {
            // The index counts lines without an actor too, so a silent line leaves a gap in the
            // numbers.
            if (lines[line]->FindAttribute("actor")) voiced.push_back({item, line});
        }
        ++item;
    };
    // A story line, a choice with two responses and another story line take the numbers 0, then 1,
    // 2 and 3, then 4.
    for (const XmlElement* xmlItem : root.Children("storyItem")) {
        const auto type = GlobalEnum::GetEnumType<StoryItemType>(xmlItem->Attribute("type"), xmlItem->place);
        if (type == StoryItemType::StoryLine) {
            addItem(xmlItem->Children("line"));
        } else if (IsChoice(type)) {
            addItem(xmlItem->Children("question"));
            for (const XmlElement* response : xmlItem->Children("storyItem"))
                addItem(response->Children("line"));
        } else {
            // Items of other kinds have no voices but still use up a number, or all later keys
            // would shift.
            addItem({});
        }
    }
    return voiced;
}

Asset<AudioClip> GetClip(std::string_view name) {
    return ContentBundleManager::instance ? ContentBundleManager::instance->GetClip(name) : nullptr;
}

/// Where a scene's clips are. The variants of a scene may share a package, in which a line that differs
/// between them has the variant's letter behind its name.
struct Recording {
    std::string package, variant;

    // Tries the name shared by all variants first, then the one with the letter, such as
    // "scene_12x-3-0" and then "scene_12x-3-0a". The result is null when neither has a clip.
    Asset<AudioClip> ClipOf(VoicedLine voiced) const {
        const std::string name = fmt::format("{}-{}-{}", package, voiced.item, voiced.line);
        const Asset<AudioClip> common = GetClip(name);
        return common || variant.empty() ? common : GetClip(name + variant);
    }
};

Recording RecordingOf(std::string_view chapter, const std::string& scene) {
    if (chapter == "2" || scene.size() < scenePrefix.size()) return {scene, ""};
    std::string suffix = scene.substr(scenePrefix.size());
    for (const std::string letter : {"a", "b", "c", "d"}) {
        if (!Contains(suffix, letter)) continue;
        if (Contains(suffix, "140")) suffix = Unicode::ToLower(suffix);
        if (!GetClip(fmt::format("{}{}-0-0", scenePrefix, suffix))) suffix = ReplaceAll(suffix, letter, "x");
        return {std::string(scenePrefix) + suffix, letter};
    }
    return {scene, ""};
}

VoiceOverManager::ClipTable CurrentSceneClips(std::string_view keyPrefix) {
    const auto chapter = GlobalVariables::Book().GetCurrentChapter();
    const auto scene = GlobalVariables::Book().GetCurrentScene();
    // Caught in `LoadVoiceOver`, like a fault in reading the XML.
    if (!scene) throw Fault("there is no current scene to give voices to");
    const Recording recording = RecordingOf(chapter->name, scene->nameScene);
    VoiceOverManager::ClipTable table;
    for (const VoicedLine voiced : VoicedLines(LoadXml(SceneFilePath(chapter->name, scene->nameScene)))) {
        // The key starts with the caller's prefix, while the clip's name comes from the current
        // scene. Null clips are stored as well, so the table's size counts voiced lines, not
        // recordings.
        table.emplace(fmt::format("{}-{}-{}", keyPrefix, voiced.item, voiced.line), recording.ClipOf(voiced));
    }
    return table;
}

}  // namespace

ENGINE_COMPONENT(VoiceOverManager);

void VoiceOverManager::Describe(Type<VoiceOverManager>& type) {
    type.Field("voiceOverAvailableChapterCount", &VoiceOverManager::voiceOverAvailableChapterCount)
        .Field("soundManager", &VoiceOverManager::soundManager)
        .Field("voiceOverPrompt", &VoiceOverManager::voiceOverPrompt);
}

void VoiceOverManager::Start() {
    // A later instance destroys itself, so the first keeps the table it has loaded.
    if (instance) return Destroy();
    instance = this;
    Owner().KeepAcrossScreens();
}

void VoiceOverManager::LoadVoiceOver(int chapter, std::string_view scene) {
    try {
        // Chapter 3 and scene "scene_5" give keys such as "3-scene_5-0-0". The old table is
        // replaced only once the new one is complete.
        voiceOver = CurrentSceneClips(fmt::format("{}-{}", chapter, scene));
    } catch (const Fault& fault) {
        Log::Error(fault.what());
        voiceOver.clear();
    }
    Log::Info(fmt::format("Ukupan broj linija: {}", voiceOver.size()));
}

// Null covers both an unknown key and a voiced line without a recording. The table's transparent
// comparison finds the view without making a string of it.
Asset<AudioClip> VoiceOverManager::ClipOf(std::string_view key) const {
    const auto found = voiceOver.find(key);
    return found == voiceOver.end() ? nullptr : found->second;
}

}  // namespace quenby
