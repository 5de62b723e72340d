/*
 * Plays the story itself: a whole chapter, resuming, stray taps on a choice, emotions, and scenes
 * whose files are broken. Launch starts the game and opens the story at the saved position, and
 * the reader gathers the lines it passes. Whatever decides that position, such as presets or
 * replaced files, must therefore be in place before Launch. Tests that launch twice rely on the
 * save surviving between the runs.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/Reader.h"

namespace tests {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class Story : public testing::Test {
protected:
    Story() { player.SkipFirstRun(); }

    void Launch() {
        player.Start();
        reader.OpenStory();
    }

    Player player;
    Reader reader{player};
};

TEST_F(Story, TheFirstChapterPlaysByTapsToTheEndMenu) {
    Launch();
    reader.ReadUntilScreen("EndMenu");

    EXPECT_THAT(reader.lines.at(0), HasSubstr("The slow train to Quenby"));
    EXPECT_THAT(reader.lines, Contains("There's the sea. How does it feel, Robin?"));
    EXPECT_EQ(player.Saved("Finished_1"), "End");
    EXPECT_EQ(player.Saved("currentChapter"), 1);
    const std::vector<std::string> log = player.Log();
    // Fragments of the game's own complaints; a single log line containing one of them fails the
    // chapter.
    for (const char* complaint : {"GLUMAC GRESAN", "Ne postoji actor", "Neodgovarajuci", "The action \""})
        EXPECT_THAT(log, Not(Contains(HasSubstr(complaint))));
}

TEST_F(Story, ResumesInTheMiddleOfALineAndAtAnOpenChoice) {
    Launch();
    reader.ReadUntilLine("Thirty-one countries");
    player.Tap("ButtonNext");
    player.Wait(0.6);
    // ButtonEOL can be tapped only while a line is still appearing, so this proves that the game
    // is interrupted in mid-line.
    ASSERT_TRUE(player.CanTap("ButtonEOL"));
    // Emptied so that the first entry is the line shown after the restart, which must be the
    // interrupted one.
    reader.lines.clear();
    Launch();
    reader.ReadUntilChoice();
    EXPECT_THAT(reader.lines.at(0), HasSubstr("And one letter from a solicitor"));

    Launch();
    // The short limit of 2 shows that the game returns straight to the open choice without
    // replaying lines before it.
    player.WaitUntil(
        "the choice", [&] { return player.CanTap("Answer_2"); }, 2);
    EXPECT_EQ(reader.Line(), "There's the sea. How does it feel, Robin?");
    reader.Answer(2);
    reader.ReadUntilLine("She asked me every summer");
}

TEST_F(Story, TapsMeantForTheNextLinePickNoAnswerOfTheChoiceThatComesUnderThem) {
    Launch();
    // Where the answers come up, and for a third of a second after they have.
    int tapsOnAnswers = 0;
    for (int tap = 0; tap < 600 && tapsOnAnswers < 6; ++tap) {
        // Sees is asked before the tap, so a tap counts only when the answers were already up. Six
        // of them at 0.05 seconds apart cover 0.3 seconds; the limit of 600 ends the loop if no
        // choice comes.
        tapsOnAnswers += player.Sees("Answer_0");
        player.Do("tap 540 1640");
        player.Wait(0.05);
    }
    EXPECT_EQ(reader.Line(), "There's the sea. How does it feel, Robin?");
    EXPECT_TRUE(player.Sees("Answer_0"));
}

/// The question's own action opens its panel again, and so asks for its emotion twice in a frame.
TEST_F(Story, AQuestionThatOpensItsPanelAgainShowsItsOwnEmotion) {
    // Answers the names of the face layers drawn now, after a second for the change of emotion to
    // settle. Equal lists mean equal faces.
    const auto face = [this] {
        player.Wait(1);
        std::vector<std::string> parts;
        const Json layers = player.Do("layers Actors/Me/Me")["layers"];
        for (const auto& [part, tint] : layers.items()) {
            if (part.starts_with("SpriteMeshes/Face/")) parts.push_back(part);
        }
        return parts;
    };
    for (const int chapter : {1, 2}) {
        player.Preset(fmt::format("Finished_{}", chapter), "End");
        player.Preset(fmt::format("ChapterStatus_{}", chapter), 0);
    }
    reader.PresetPosition(2, 4, 4);
    Launch();
    reader.ReadUntilLine("No. No, no.");
    // The face of a plain line with the same emotion serves as the model, so no layer names need
    // to be written here.
    const std::vector<std::string> fear = face();
    player.Quit();

    reader.PresetPosition(2, 3, 8);
    Launch();
    reader.ReadUntilChoice();
    // An assertion that stops the test, since comparing faces at another question would prove
    // nothing.
    ASSERT_EQ(reader.Line(), "Eighty yards. What do I think about?");
    EXPECT_EQ(face(), fear);
}

// One way to spoil a scene: the file to replace and its new content. The name becomes the test's
// suffix.
struct Breakage {
    std::string name, file, content;
};

class UnplayableScene : public Story, public testing::WithParamInterface<Breakage> {};

TEST_P(UnplayableScene, LeadsHomeWithANoticeAndKeepsThePosition) {
    player.files.Write(GetParam().file, GetParam().content);
    // Scene index 1 is scene_2, the one that each breakage spoils. The item index 2 must still be
    // saved after the game has fled to the menu.
    reader.PresetPosition(0, 1, 2);
    Launch();
    player.WaitForScreen("MainMenu");
    player.WaitUntil("the notice", [&] { return player.Text("Message").starts_with("This scene can't"); });
    EXPECT_THAT(player.Log(), Contains(HasSubstr("\"scene_2\" cannot be played")));
    EXPECT_EQ(player.Saved("currentScene"), 1);
    EXPECT_EQ(player.Saved("currentStoryItem"), 2);
}

// A stage whose chapter holds a single, empty record of that name. With scene_1 the record of
// scene_2 is absent; with scene_2 it is there but has no background.
std::string StageOf(const std::string& record) {
    return "<screen><object name='Stage'><ChapterHolder><chapter><scenes name='" + record +
           "'/></chapter></ChapterHolder></object></screen>";
}

INSTANTIATE_TEST_SUITE_P(, UnplayableScene,
                         testing::Values(Breakage{"NoItems", "XML/1/_usa/scene_2.xml", "<scene/>"},
                                         Breakage{"NoRecord", "Stages/1.xml", StageOf("scene_1")},
                                         Breakage{"NoBackground", "Stages/1.xml", StageOf("scene_2")},
                                         Breakage{"DamagedStage", "Stages/1.xml", "<screen><object"},
                                         Breakage{"NoHolder", "Stages/1.xml", "<screen/>"}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace tests
