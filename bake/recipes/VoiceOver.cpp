/*
 * Plans a zip of spoken clips for each English scene. ListClips names a clip for each line that
 * the Cast can voice, BakeVoiceOver speaks them in parallel, and PackageFolder chooses where the
 * zip goes. Clip names come from item and line numbers, so the counting must not depend on which
 * lines are voiced.
 */
#include <fmt/core.h>

#include "core/Parallel.h"
#include "core/Text.h"
#include "core/XmlFile.h"
#include "core/Zip.h"
#include "recipes/Recipes.h"
#include "sound/Cast.h"

namespace bake {
namespace {

/// The game takes a package without this clip for absent.
constexpr const char* firstClip = "0-0.ogg";

struct Clip {
    std::string name;
    Utterance utterance;
};

/// Items are numbered in file order, a choice's responses right after it. The game plays no voice for
/// narration.
std::vector<Clip> ListClips(const Source& scene, const Cast& cast) {
    std::vector<Clip> clips;
    int number = 0;
    const auto addItem = [&](pugi::xml_node item, const char* element) {
        int index = 0;
        for (const pugi::xml_node line : item.children(element)) {
            const auto utterance = cast.Read(line.attribute("actor").value(), line.text().get());
            if (utterance) clips.push_back({fmt::format("{}-{}.ogg", number, index), *utterance});
            // Counts silent lines too, so an item 3 whose middle line of three has no voice gives
            // 3-0.ogg and 3-2.ogg.
            ++index;
        }
        ++number;
    };

    const XmlFile file(scene);
    for (const pugi::xml_node item : file.Root().children("storyItem")) {
        const std::string_view type = item.attribute("type").value();
        if (type == "StoryLine") {
            addItem(item, "line");
        } else if (type.starts_with("Choices")) {
            addItem(item, "question");
            // A question numbered 4 with two responses makes them 5 and 6, and the next item 7.
            for (const pugi::xml_node response : item.children("storyItem")) addItem(response, "line");
        } else {
            ++number;
        }
    }
    return clips;
}

Bytes BakeVoiceOver(const Source& scene, const Source& voices, const Cache& cache) {
    const std::vector<Clip> clips = ListClips(scene, Cast(voices));
    std::vector<Bytes> sounds(clips.size());
    // Each call writes only its own element of a vector sized beforehand, so no lock is needed.
    ParallelFor(clips.size(), [&](size_t index) { sounds[index] = Speak(clips[index].utterance, cache); });

    // A short silence holds the first name, so the package has that clip even if its line is
    // unvoiced; a real clip of that name replaces it below.
    std::map<std::string, Bytes> entries{{firstClip, Pause(cache)}};
    for (size_t index = 0; index < clips.size(); ++index)
        entries[clips[index].name] = std::move(sounds[index]);
    return Zip(entries);
}

std::string PackageFolder(const std::string& chapter) {
    const bool shipsWithTheGame = chapter == "1" || chapter == "25";
    return shipsWithTheGame ? "resources/Packed/" : fmt::format("server/Assets/Android/Chapter_{}/", chapter);
}

}  // namespace

void PlanVoiceOver(const Kitchen& kitchen, const Source& voices) {
    for (const Source* scene : kitchen.sources.Matching("XML/", ".xml")) {
        const std::vector<std::string> path = Split(scene->name, "/");
        if (path.size() != 4 || path[2] != "_usa" || !path[3].starts_with("scene_")) continue;
        // The whole voice table is in the key, so a change to it affects every scene's package,
        // not just those with the changed voice. `scene` is captured by value because the loop
        // moves on.
        kitchen.bakery.Add(
            {scene,
             {PackageFolder(path[1]) + scene->Stem()},
             Digest("voice-over 2").Add(voices.bytes).Add(scene->bytes),
             [&, scene] { return std::vector{BakeVoiceOver(*scene, voices, kitchen.cache)}; }});
    }
}

}  // namespace bake
