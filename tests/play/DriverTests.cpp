/*
 * Checks two things the other play tests build on: a run can be repeated exactly, and a story
 * written in English alone can be played in another language.
 */
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "support/Reader.h"

namespace tests {
namespace {

using testing::ElementsAre;

TEST(Driver, TwoRunsWithOneSeedAreTheSame) {
    const auto play = [] {
        Player player;
        Reader reader(player);
        player.SkipFirstRun();
        player.Start({"--seed", "5", "--now", "2030-01-01T12:00:00Z"});
        reader.OpenStory();
        reader.ReadUntilChoice();
        // What is on screen, what was logged and what the host was asked, compared as one value.
        Json run{player.See(), player.Log(), player.Do("calls")};
        player.Quit();
        // Read after the quit, when the game no longer writes them. A missing file throws, so two
        // runs without it don't pass as equal.
        for (const char* name : {"prefs.json", "Host/Ids.json"})
            run.push_back(engine::ReadFile(player.data.Path() / name).value());
        return run;
    };
    EXPECT_EQ(play(), play());
}

TEST(Driver, AStoryGivenInEnglishIsReadInEveryLanguage) {
    Player player;
    Reader reader(player);
    player.files.Write("XML/StoryBook.xml", R"(<storyBook><chapter name="1" state="Unlock">
        <nameLanguages><lang langauge="_usa">Mine</lang></nameLanguages><scene name="scene_1"/>
        </chapter></storyBook>)");
    player.files.Write("XML/1/_usa/scene_1.xml", R"(<scene><storyItem type="StoryLine">
        <line actor="Me" emotion="Neutral">My own line.</line></storyItem></scene>)");
    // No German text is written for the scene, so its English line has to appear.
    player.SkipFirstRun("_de");
    player.Start();
    reader.OpenStory();
    reader.ReadUntilScreen("EndMenu");
    EXPECT_THAT(reader.lines, ElementsAre("My own line."));
}

}  // namespace
}  // namespace tests
