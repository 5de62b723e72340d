/*
 * Plays the full-screen moments and videos of a story and checks that they begin, end and close
 * without trapping the player or staying behind. PlayCommands turns a list of commands into lines
 * that read like the commands, so Line() tells which command the story has reached. The tests
 * differ mainly in when the closing command comes: while the animation still runs, after it has
 * ended, or with nothing open at all. The number of seconds run between the steps decides which of
 * these cases is played.
 */
#include "avatar/model/SavedLook.h"
#include "engine/audio/AudioSource.h"
#include "stage/builder/SceneCreator.h"
#include "stage/director/StagePaths.h"
#include "stage/moments/MomentHolder.h"
#include "story/model/SaveManager.h"
#include "support/GameplayTest.h"

namespace tests {
namespace {

using namespace quenby;

class Moments : public GameplayTest {
protected:
    static constexpr Place attic{0, 5, "scene_6"};

    /// A line for each command, which reads as the command; then the line "After".
    void PlayCommands(const std::vector<std::string>& commands, const Place& place) {
        std::string items;
        for (const std::string& command : commands)
            items += Say("Narrator", command, "MomentAnimStay_" + command);
        // "Last" keeps the story from ending at "After", and gives a line to aim for once
        // everything has been closed.
        Play(items + Say("Narrator", "After") + Say("Narrator", "Last"), place);
    }
};

TEST_F(Moments, AnEndThatComesEarlyWaitsForTheAnimation) {
    PlayCommands({"0", "Action1", "Off"}, harbour);
    EXPECT_TRUE(IsShown("MomentMask"));
    // The mask comes at once, the moment itself only later.
    EXPECT_FALSE(IsShown("MomentHolder/Moment_2_Quay(Clone)"));
    ReadOn();
    ReadOn();
    // The story is at "Off" while the animation runs, so this tap must neither leave the line nor
    // bring up a way on.
    Tap();
    RunFrames(1);
    EXPECT_EQ(Line(), "Off");
    EXPECT_FALSE(IsShown("ContinueStory"));
    EXPECT_FALSE(IsShown("HolderTexBox/Arrow"));

    // Once the animation is over, the arrow and the button appear together, but the moment stays
    // until the button is clicked.
    RunSeconds(4);
    EXPECT_TRUE(IsShown("HolderTexBox/Arrow"));
    ASSERT_TRUE(IsShown("ContinueStory"));
    ASSERT_TRUE(IsShown("MomentHolder/Moment_2_Quay(Clone)"));
    EXPECT_EQ(Stage::Require("Moment_2_Quay(Clone)")->GetComponentsInChildren<engine::AudioSource>().size(),
              2u);
    Click("ContinueStory");
    RunSeconds(0.1);
    EXPECT_EQ(Line(), "After");
    for (const char* gone : {"MomentMask", "ContinueStory", "Moment_2_Quay(Clone)"})
        EXPECT_FALSE(IsShown(gone));
}

TEST_F(Moments, OneThatHasEndedClosesAtOnce) {
    PlayCommands({"0", "Action1", "Off"}, harbour);
    ReadOn();
    // Five seconds let the animation finish before "Off" is read, so the moment closes with that
    // line and needs no button.
    RunSeconds(5);
    EXPECT_TRUE(IsShown("Moment_2_Quay(Clone)"));
    ReadOn();
    EXPECT_FALSE(IsShown("Moment_2_Quay(Clone)"));
    ReadOn();
    EXPECT_EQ(Line(), "After");
}

TEST_F(Moments, TheLineThatClosesOneCannotBeSkippedWhileItsSpeakerArrives) {
    Play(Say("Narrator", "Start", "MomentAnimStay_0") + Say("Narrator", "Act", "MomentAnimStay_Action1") +
         Say("Taiven", "Off", "MomentAnimStay_Off"));
    ReadOn();
    RunSeconds(5);
    // This tap moves on to Taiven's line, which closes the moment at once. The following tap is
    // refused because the speaker is still arriving.
    Tap();
    EXPECT_FALSE(IsShown("MomentMask"));
    EXPECT_FALSE(Tap());
}

TEST_F(Moments, OneThatIsStillOnItsWayStaysOutOfTheNextScene) {
    Play(Say("Narrator", "First"), attic);
    MomentHolder::instance->Toggle("0");
    // The scene changes before the moment has appeared; the two seconds after it would be enough
    // for a late one to show up.
    SceneCreator::instance->CreateScene("scene_4");
    RunSeconds(2);
    EXPECT_FALSE(IsShown("MomentMask"));
}

TEST_F(Moments, ADreamFollowsAFrozenFrameAndOutlastsHastyTaps) {
    PlayCommands({"0", "Action1", "Off"}, attic);
    RunSeconds(0.1);
    EXPECT_TRUE(IsShown("FrozenFrame"));
    EXPECT_FALSE(IsShown("MomentMask"));
    // A tap may only complete the text of a line, so the number of taps needed is not fixed. Six
    // is the limit, and the loop stops tapping at "Off" so as not to go past it.
    for (int taps = 0; taps < 6; ++taps) {
        if (Line() != "Off") Tap();
    }
    ASSERT_EQ(Line(), "Off");

    // The time covers both the frozen frame and the dream after it, with the closing command
    // already waiting.
    RunSeconds(7);
    EXPECT_FALSE(IsShown("FrozenFrame"));
    EXPECT_TRUE(IsShown("Moment_6_Dream(Clone)"));
    EXPECT_TRUE(IsShown("ContinueStory"));
}

TEST_F(Moments, StrayCommandsLeaveAWayOn) {
    // As after resuming in the middle of a moment and of a video; then a number that names no moment.
    PlayCommands({"Off", "VideoEnd", "0", "7", "Off"}, festival);
    // Each ReadOn has to advance by exactly one line, which shows that no stray command holds the
    // story up.
    for (const char* next : {"VideoEnd", "0", "7", "Off", "After"}) {
        ReadOn();
        EXPECT_EQ(Line(), next);
    }
    EXPECT_FALSE(IsShown("MomentMask"));
}

TEST_F(Moments, AStoryResumedAtAnyLineOfAVideoOrAMomentGoesOnToAClearStage) {
    const std::vector<std::string> commands{"Video", "VideoEnd", "0", "Action1", "Off"};
    PlayCommands(commands, festival);
    // Starts at 1 because item 0, the video, is where Play has just begun. The position is saved
    // anew in each pass, since the taps of the last one moved the story on.
    for (int item = 1; item < std::ssize(commands); ++item) {
        SaveManager::SetInt("currentStoryItem", item);
        Open();
        ASSERT_EQ(Line(), commands[item]);
        // A video or a moment may refuse taps for a while, so up to 30 are tried 0.4 seconds
        // apart, 12 seconds in all, before the story counts as stuck.
        for (int taps = 0; taps < 30 && Line() != "Last"; ++taps, RunSeconds(0.4)) Tap();
        EXPECT_EQ(Line(), "Last") << "resumed at " << commands[item];
        EXPECT_FALSE(IsShown("MomentMask")) << "resumed at " << commands[item];
    }
}

TEST_F(Moments, OnlyTheHeroineTakesTheSavedLook) {
    // The colour is saved before the moment is created, so that its figures can take it up.
    GlobalVariables::SetAvatartSkinColor("2");
    PlayCommands({"0"}, harbour);
    RunSeconds(1);
    const auto skinOf = [](std::string_view figure) {
        // Both figures have a part named "Torso", so it is looked for beneath the figure and not
        // on the whole stage.
        const auto found = Stage::Require("Moment_2_Quay(Clone)")->FindDescendant(figure);
        return found->FindDescendant("Torso")->GetComponent<engine::Graphic>()->GetColor();
    };
    EXPECT_EQ(skinOf("Me"), GlobalVariables::GetAvatartSkinColor()->col);
    EXPECT_NE(skinOf("Him"), skinOf("Me"));
}

TEST_F(Moments, TheStoryWaitsForTheVideoThatItHasEnded) {
    PlayCommands({"Video", "VideoEnd"}, festival);
    ReadOn();
    // After four seconds the video still runs, so the tap must not leave "VideoEnd". Five more
    // seconds see it finished.
    RunSeconds(4);
    Tap();
    EXPECT_EQ(Line(), "VideoEnd");
    EXPECT_TRUE(IsShown("VideoScreen"));

    RunSeconds(5);
    EXPECT_FALSE(IsShown("VideoScreen"));
    ASSERT_TRUE(IsShown("ContinueStory"));
    Click("ContinueStory");
    RunSeconds(0.1);
    EXPECT_EQ(Line(), "After");
    EXPECT_FALSE(IsShown("ContinueStory"));
}

TEST_F(Moments, ABrokenVideoIsFinishedAndALateEndHoldsNobodyUp) {
    // The file is spoilt before the story starts, as the first line already plays it.
    files.Write("Packed/trailerVideo.mp4", "no film");
    PlayCommands({"Video", "VideoEnd"}, festival);
    RunSeconds(3.5);
    EXPECT_FALSE(IsShown("VideoScreen"));
    ReadOn();
    // The video was over before "VideoEnd" came, so that command must not lock the screen to wait
    // for an end that has passed.
    EXPECT_FALSE(MomentHolder::instance->disableTouch);
    ReadOn();
    EXPECT_EQ(Line(), "After");
}

}  // namespace
}  // namespace tests
