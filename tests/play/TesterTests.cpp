/*
 * Checks the tester's tools: the name that unlocks them, jumping, auto-play, the walk through
 * scenes, screenshots, erasing the save, the content checks and the actor test. Most tests call
 * OpenPanel and then press buttons, judging the outcome by the log, the texts on screen or the
 * save. Files written through the player replace packed content, so a check can be shown known
 * mistakes.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "support/Reader.h"

namespace tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

class Tester : public testing::Test {
protected:
    Tester() { player.SkipFirstRun(); }

    // The preset name merely contains the code, which is enough to make the TestON button appear.
    void OpenPanel() {
        player.Preset("myname", "A Dwinkolm");
        player.Start();
        player.Tap("TestON");
    }

    void Rename(std::string_view name) {
        player.Tap("ButtonSettings");
        player.Tap("ButtonName");
        player.Type("InsertName/Card/Input", name);
        player.Tap("InsertName/Card/ButtonOk");
        player.Wait(1);
        // Closing the name card may leave the settings open. Back is pressed only when the menu is
        // not yet reachable, as on the menu itself it would do something else.
        if (!player.CanTap("PlayBtn")) player.Back();
        player.Wait(1);
    }

    /// What the press of a button logs.
    std::vector<std::string> LogOf(std::string_view button, std::string_view prefix = "") {
        // The first call discards what was logged earlier, so the second returns just what the
        // press caused. An empty prefix keeps every line.
        player.Log();
        player.Tap(button);
        std::vector<std::string> log = player.Log();
        std::erase_if(log, [&](const std::string& line) { return !line.starts_with(prefix); });
        return log;
    }

    // The condition does the work as well as the test: each time it is asked, it answers a choice
    // that is open and then compares the screen. The limit of 120 leaves room for whole scenes.
    void AnswerUntil(std::string_view screen) {
        player.WaitUntil(
            screen,
            [&] {
                if (player.CanTap("Answer_0")) player.Tap("ButtonFirstAnswer");
                return player.Screen() == screen;
            },
            120);
    }

    Player player;
    Reader reader{player};
};

TEST_F(Tester, TheNameSwitchesTheModeAndAnEmptyCodeKeepsItOff) {
    player.Start();
    // The code is matched with its case but anywhere in the name: the lower-case form fails, while
    // the one wrapped in x's succeeds.
    Rename("dwinkolm");
    EXPECT_FALSE(player.Sees("TestON"));
    Rename("xDwinkolmx");
    player.Tap("TestON");
    player.Tap("ButtonReset");
    // The first Back closes just the question about erasing, with the panel still behind it; the
    // second closes the panel.
    player.Back();
    EXPECT_FALSE(player.Sees("EraseQuestion/Text"));
    EXPECT_TRUE(player.CanTap("ButtonWalk"));
    player.Back();
    EXPECT_FALSE(player.Sees("ButtonWalk"));
    Rename("Robin");
    EXPECT_FALSE(player.Sees("TestON"));

    Rename("Dwinkolm");
    player.files.Write("settings.json", R"({"testerCode": ""})");
    // The saved name still contains the usual code, so it is the settings file that turns the mode
    // off.
    player.Start({"--settings", player.files.Path() / "settings.json"});
    // Without this wait the button could be missing simply because the menu is not there yet.
    player.WaitUntil("the menu", [&] { return player.CanTap("PlayBtn"); });
    EXPECT_FALSE(player.Sees("TestON"));
}

TEST_F(Tester, OtherPlayersSeeNoOverlay) {
    // Scene 3 is an ordinary scene and scene 4 a chat, so both kinds of screen are covered, each
    // by a new player without the tester's name.
    for (const auto& [scene, screen] : {std::pair{3, "Gameplay"}, {4, "ChatApp"}}) {
        Player ordinary;
        ordinary.SkipFirstRun();
        Reader itsReader(ordinary);
        itsReader.PresetPosition(0, scene);
        ordinary.Start();
        itsReader.OpenStory();
        ordinary.WaitForScreen(screen);
        ordinary.Wait(2);
        // Finding ButtonMainMenu proves that the screen was drawn, which gives the absence of FPS
        // its meaning.
        EXPECT_THAT(ordinary.See().dump(),
                    testing::AllOf(HasSubstr("ButtonMainMenu"), Not(HasSubstr("FPS"))));
    }
}

TEST_F(Tester, JumpsToAChapterSceneAndItem) {
    // Three items of known text, so the panel must offer items 0 to 2 and no item 3.
    player.files.Write("XML/2/_usa/scene_8.xml", R"(<scene>
      <storyItem type="StoryLine"><line actor="Me" emotion="Neutral">First.</line></storyItem>
      <storyItem type="StoryLine"><line actor="Me" emotion="Neutral">Second.</line></storyItem>
      <storyItem type="StoryLine"><line actor="Me" emotion="Neutral">Third.</line></storyItem></scene>)");
    OpenPanel();
    player.Tap("ButtonNextChapter");
    EXPECT_EQ(player.Text("TestChapter/Text"), "Chapter 1");
    EXPECT_FALSE(player.Sees("TestCoshka/6"));
    player.Tap("TestCoshka/4");
    EXPECT_TRUE(player.Sees("TestCoshkaItems/0"));
    EXPECT_FALSE(player.Sees("TestCoshkaItems/1")) << "a chat has no items";

    // The label stood at chapter 1. One press goes round to 3 and the next to 2, which is saved as
    // index 1 because the save counts from 0.
    player.Tap("ButtonPreviousChapter");
    player.Tap("ButtonPreviousChapter");
    player.Tap("TestCoshka/1");
    EXPECT_EQ(player.Saved("currentChapter"), 1);
    EXPECT_FALSE(player.Sees("TestCoshkaItems/3"));
    // Items count from 0, so this one is "Third."
    player.Tap("TestCoshkaItems/2");
    player.Tap("ButtonJump");
    player.WaitUntil("the item", [&] { return reader.Line() == "Third."; });
    EXPECT_THAT(player.Text("FrameRate"), testing::EndsWith(" FPS\nscene_8"));
}

TEST_F(Tester, AutoPlaysFromASceneIntoAChatAndBack) {
    OpenPanel();
    player.Tap("ButtonNextChapter");
    // Scene index 3 comes right before the chat at index 4, and scene_6 follows, so auto-play has
    // to cross both borders.
    player.Tap("TestCoshka/3");
    player.Tap("ButtonJump");
    player.Tap("FPSCounter/AutoPlay");
    player.Wait(20);
    EXPECT_TRUE(player.CanTap("Answer_0")) << "a choice stays with the tester";

    AnswerUntil("ChatApp");
    // Auto-play runs the chat's clock ten times as fast: 1.05 seconds make about 10.5, and the
    // pattern accepts 0:10 to 0:19.
    player.Wait(1.05);
    EXPECT_THAT(player.Text("ButtonClock/Text"), testing::MatchesRegex("0:1[0-9]")) << "ten times as fast";
    AnswerUntil("Gameplay");
    player.WaitUntil("a line", [&] { return !reader.Line().empty(); });
    EXPECT_THAT(player.Text("FrameRate"), testing::EndsWith("scene_6"));
    const std::string first = reader.Line();
    // The first line may have been caught while still appearing. Its longer forms begin with the
    // caught part, so they don't pass for another line.
    player.WaitUntil("another line",
                     [&] { return reader.Line().size() > 3 && !reader.Line().starts_with(first); });

    player.Tap("FPSCounter/AutoPlay");
    // Time for the line under way to finish after auto-play is switched off; from then on the text
    // must stand still.
    player.Wait(6);
    const std::string resting = reader.Line();
    player.Wait(3);
    EXPECT_EQ(reader.Line(), resting);
}

TEST_F(Tester, TheWalkEndsWhenBranchesLoop) {
    // The presets send the walk from 1 to 2, to 3 and back to 2. It must stop there, having listed
    // each of the three scenes once.
    player.Preset("NextScene_scene_1", "2");
    player.Preset("NextScene_scene_2", "3");
    player.Preset("NextScene_scene_3", "2");
    OpenPanel();
    EXPECT_THAT(LogOf("ButtonWalk", "Chapter: 1"),
                ElementsAre("Chapter: 1| Scene: scene_1", "Chapter: 1| Scene: scene_2",
                            "Chapter: 1| Scene: scene_3"));
    // The loop in the first chapter must not keep the walk from reaching the third.
    EXPECT_THAT(LogOf("ButtonWalk"), Contains("Chapter: 3| Scene: scene_24"));
    // The walk only reads: the tester's own position stays where it was.
    EXPECT_EQ(player.Saved("currentChapter"), 0);
}

TEST_F(Tester, TakesAScreenshotIntoTheDataFolderAndErasesTheSave) {
    OpenPanel();
    constexpr std::string_view prefix = "--- TakeScreenShot : ";
    // The logged line ends in the path of the picture. If nothing was logged, at(0) throws and the
    // test fails.
    const std::filesystem::path shot = LogOf("ButtonScreenshot", prefix).at(0).substr(prefix.size());
    EXPECT_EQ(shot.parent_path(), player.data.Path() / "DataSave");
    // The size rules out an empty or cut-off file.
    EXPECT_GT(std::filesystem::file_size(shot), 10000);

    player.Tap("ButtonReset");
    player.Tap("EraseQuestion/ButtonYes");
    EXPECT_TRUE(player.Saved("myname").is_null());
}

TEST_F(Tester, OurStoryPassesTheContentChecks) {
    OpenPanel();
    player.Tap("ButtonContentTest");
    for (const std::string chapter : {"1", "2", "3"}) {
        player.Type("CheckPanel/Chapter", chapter);
        // A chapter without mistakes logs exactly one line, the one beginning with "Svi", so an
        // additional complaint fails the match.
        EXPECT_THAT(LogOf("ButtonActors"), ElementsAre(StartsWith("Svi glumci")));
        EXPECT_THAT(LogOf("ButtonMoments"), ElementsAre(StartsWith("Svi momenti")));
    }
    player.Back();
    player.WaitForScreen("MainMenu");
}

TEST_F(Tester, TheContentChecksNameWhatIsWrong) {
    // A stage with three mistakes: a moment without an object in scene_1, a moment in scene_2 that
    // doesn't fit, and no record at all of scene_3.
    player.files.Write("Stages/1.xml", R"(<screen><object name="Stage"><ChapterHolder><chapter>
      <scenes name="scene_1"><selectedMoments/></scenes>
      <scenes name="scene_2"><selectedMoments momentObject="Templates/Moments/Dream"/></scenes>
    </chapter></ChapterHolder></object></screen>)");
    OpenPanel();
    player.Tap("ButtonContentTest");
    // Pressed before a chapter number is typed, so the check has to refuse instead of starting.
    player.Tap("ButtonActors");
    EXPECT_EQ(player.Text("CheckPanel/Info"), "Chapter number nije u korektnom formatu.");
    player.Type("CheckPanel/Chapter", "1");
    // This tap clears the choice of languages, which is refused in its turn; `_pt` alone is picked
    // below.
    player.Tap("AllLanguages");
    player.Tap("ButtonActors");
    EXPECT_EQ(player.Text("CheckPanel/Info"), "Odaberite prvo bar jedan jezik!");

    player.Tap("_pt");
    const std::vector<std::string> actors = LogOf("ButtonActors");
    EXPECT_THAT(actors, IsSupersetOf({"Nedostaje actor: Taiven u sceni: scene_2.",
                                      "The stage has no record of scene_3."}));
    // scene_5 is the chat, whose missing record is no mistake. A line beginning with "Svi" would
    // report success in spite of the others.
    EXPECT_THAT(actors, Not(Contains(testing::AnyOf(HasSubstr("scene_5"), StartsWith("Svi")))));
    EXPECT_THAT(LogOf("ButtonMoments"),
                ElementsAre("A moment of scene_1 has no object.",
                            "Ne poklapa se broj momenata u sceni: scene_1 za jezik: _pt.",
                            "Nepoklapanje momenta sa scenom: Momenat: Moment_6_Dream, Scena: scene_2"));

    // There are three chapters, so both 4 and 5 are out of range, but they are answered with
    // different messages.
    player.Type("CheckPanel/Chapter", "4");
    EXPECT_THAT(LogOf("ButtonMoments"),
                ElementsAre("Nema tog poglavlja u listi poglavlja", "Dogodio se neki error."));
    player.Type("CheckPanel/Chapter", "5");
    player.Tap("ButtonMoments");
    EXPECT_THAT(player.Text("CheckPanel/Info"), StartsWith("Odabrani broj poglavlja je preveliki"));
}

TEST_F(Tester, ListsTheActionsOfAScene) {
    // The actions of one line are joined by #. The list below shows them from last to first.
    player.files.Write(
        "XML/1/_usa/scene_2.xml",
        R"(<scene><storyItem><line action="NextScene_3#Vibrate#SoundOn_Rain"/></storyItem></scene>)");
    OpenPanel();
    player.Tap("ButtonContentTest");
    player.Type("ActionPanel/Chapter", "2");
    // The stray letter is ignored and the text read as chapter 1, so chapter 2's scene_8 must
    // vanish. The unknown 9 then gives a message but leaves chapter 1's list up, which is why
    // scene_2 can still be tapped.
    player.Type("ActionPanel/Chapter", "1x");
    EXPECT_FALSE(player.Sees("scene_8"));
    player.Type("ActionPanel/Chapter", "9");
    EXPECT_EQ(player.Text("ActionPanel/Info"), "Ne postoji ovo poglavlje.");
    player.Tap("scene_2");
    player.Wait(0.5);
    EXPECT_EQ(player.Text("ActionList"), "Akcije za scenu scene_2 su:\nSoundOn_Rain\nVibrate\nNextScene_3");
}

TEST_F(Tester, TheActorTestWorksOnEveryFigure) {
    OpenPanel();
    player.Tap("ButtonActorTest");
    player.WaitForScreen("ActorTest");
    player.Wait(0.2);
    // Nine looks, 0 to 8; the tenth tap gives 9 % 9 = 0 and so returns to the first from the last.
    for (int id = 0; id <= 9; ++id) player.Tap("Look/" + std::to_string(id % 9));
    for (const char* button :
         {"ButtonHair", "ButtonAccessory", "ButtonTalk", "ButtonTaiven", "Laugh", "ButtonDorvik",
          "ButtonMirsel", "ButtonBranzel", "ButtonFlipStiffness", "ButtonCheckMeshes"})
        player.Tap(button);
    // ButtonCheckMeshes is pressed last, after the changes of figure, hair and pose, so the report
    // describes the state they left.
    EXPECT_EQ(player.Text("Report"), "Every mesh has sound bounds.");
    player.Back();
    player.WaitForScreen("MainMenu");
}

}  // namespace
}  // namespace tests
