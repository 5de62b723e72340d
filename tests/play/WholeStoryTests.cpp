/*
 * Plays the game from a first run to its ending, once for each of three fixed answers and once
 * each in Arabic and Japanese. A Playthrough does its work in the constructor: it presets music
 * and sound to off, passes the first run, then reads the chapters while its callbacks pick answers
 * and listen for voices. After each chapter it searches the log for complaints. The tests then
 * look at what the run leaves behind, the scenes entered and the last line read. The scenes of the
 * three routes together are compared with those the story's index lists.
 */
#include <set>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"
#include "support/Reader.h"

namespace tests {
namespace {

using Scenes = std::set<std::string>;

/// How the log says that an actor, a sprite, a cue, a command or a file is not there.
constexpr std::string_view complaints[]{"GLUMAC",    "Ne postoji", "Neodgovarajuci", "The action \"",
                                        "No action", " has no ",   "is missing",     "cannot be",
                                        "NO FILE",   "Error: "};

// Resources have to be configured before LoadXml, which is given a name within them and not a full
// path. The set drops repeated names and frees the comparison from the order of the index.
Scenes ScenesOfTheIndex() {
    engine::Resources::Configure({engine::ProgramFolder() / "resources"}, "Quenby");
    Scenes scenes;
    const engine::XmlElement index = engine::LoadXml("XML/StoryBook");
    for (const engine::XmlElement* chapter : index.Children("chapter")) {
        for (const engine::XmlElement* scene : chapter->Children("scene"))
            scenes.emplace(scene->Attribute("name"));
    }
    return scenes;
}

/// A new player who reads to the end, and always takes the same answer, or the last where there are fewer.
class Playthrough {
public:
    Playthrough(std::string_view language, int answer) {
        // With nothing else to be heard, a line without its clip is silence.
        player.Preset("MusicOn", 0);
        player.Preset("SoundOn", 0);
        // Answers count from zero, so answer 2 among two becomes min(2, 1) = 1, the last. Naming
        // int lets a signed answer be compared with an unsigned size.
        reader.choose = [answer](const auto& answers) { return std::min<int>(answer, answers.size() - 1); };
        reader.onLine = [this](const std::string& line) { ListenTo(line); };

        GoThroughFirstRun(language);
        reader.ReadEveryChapter([this] { ReadChapter(); });
        EXPECT_EQ(player.Saved("Finished_3"), "End");
        // Without a floor on the count, a run in which no speaker is ever named would pass the
        // voice checks unnoticed.
        EXPECT_GT(linesHeard, 150);
    }

    const std::string& LastLine() const { return reader.lines.back(); }

    Scenes entered;

private:
    void GoThroughFirstRun(std::string_view language) {
        player.Start();
        player.Tap(language);
        player.Type("Input", "Robin");
        for (const char* control : {"ButtonOk", "PlayBtn", "ButtonPlay"}) player.Tap(control);
    }

    void ReadChapter() {
        player.WaitUntil(
            "the chapter", [this] { return player.Screen() == "Gameplay"; }, 120);
        reader.ReadUntil("the end of the chapter", [this] {
            // Scenes are gathered as a side effect of the end condition: whenever it is evaluated,
            // the scene saved at that moment goes in, and a repeat changes nothing.
            entered.insert(player.Saved("SceneToLoad").get<std::string>());
            return player.Screen() == "EndMenu";
        });
        player.Wait(1);
        for (const std::string& entry : player.Log()) {
            for (const std::string_view complaint : complaints)
                EXPECT_FALSE(engine::Contains(entry, complaint)) << entry;
        }
    }

    /// Whoever is named on screen has a voice. It is heard out, so as not to be taken for the next line's.
    void ListenTo(const std::string& line) {
        const bool isSpoken = HearsSomething();
        if (!player.Sees("Name/Text") && !player.Sees("Phone/Caller")) return;
        EXPECT_TRUE(isSpoken) << "nobody says: " << line;
        player.WaitUntil("the voice to end", [this] { return !HearsSomething(); });
        ++linesHeard;
    }

    bool HearsSomething() {
        const std::vector<double> levels = player.Do("listen 0.6")["levels"];
        return std::ranges::max(levels) > 1e-3;
    }

    Player player;
    // Declared after player, because it is built from it and members are made in order of
    // declaration.
    Reader reader{player};
    int linesHeard = 0;
};

TEST(WholeStory, ThreeRoutesBetweenThemEnterEveryScene) {
    // The index is the answer always given. Answer 2 parts from answer 1 at scene_7c and then
    // shares its scenes, as falling back to the last of two answers would have it.
    const Scenes branches[]{{"scene_7a", "scene_11a", "scene_25a", "scene_28a"},
                            {"scene_7b", "scene_11b", "scene_25b", "scene_28b"},
                            {"scene_7c", "scene_11b", "scene_25b", "scene_28b"}};
    Scenes entered;
    for (int answer = 0; answer < std::ssize(branches); ++answer) {
        SCOPED_TRACE(fmt::format("always answer {}", answer));
        const Playthrough route("_usa", answer);
        Scenes taken = route.entered;
        // Names that end in a digit are dropped, so scene_7a stays where scene_7 would go, which
        // leaves the lettered branches.
        std::erase_if(taken, [](const std::string& scene) { return std::isdigit(scene.back()); });
        EXPECT_EQ(taken, branches[answer]);
        EXPECT_THAT(route.LastLine(), testing::HasSubstr("the lighthouse blinks twice"));
        entered.insert(route.entered.begin(), route.entered.end());
    }
    // Fails both for a listed scene that no route enters and for an entered scene that is not
    // listed.
    EXPECT_EQ(entered, ScenesOfTheIndex());
}

TEST(WholeStory, PlaysInArabic) {
    EXPECT_THAT(Playthrough("_ar", 0).LastLine(), testing::HasSubstr("ﺍﻟﻤﻨﺎﺭﺓ"));
}

TEST(WholeStory, PlaysInJapanese) {
    EXPECT_THAT(Playthrough("_ja", 1).LastLine(), testing::HasSubstr("灯台"));
}

}  // namespace
}  // namespace tests
