/*
 * Checks the wait of 24 hours between two chapters: what starts it, what shortens or ends it, and
 * how it behaves when the clock jumps or no time can be had. Each test presets saved values,
 * launches the game at a fixed date, moves the clock with LetPass and then compares the texts on
 * screen with what was saved. Presets have to come before the launch, so the helpers that open the
 * list or finish the chapter make theirs first and launch last.
 */
#include <gmock/gmock.h>

#include "support/Reader.h"

namespace tests {
namespace {

using testing::Contains;
using testing::HasSubstr;

// The last two are values of ChapterStatus_n, whose n counts from zero: ChapterStatus_1 belongs to
// chapter 2, the one the list calls Chapter_2 and whose start is saved as Notify_Time_Chapter_2.
constexpr int hour = 3600, unlocked = 0, waiting = 1;

/// A player who has declined the voices, in a story whose first chapter ends in a scene of one line.
class Chapters : public testing::Test {
protected:
    Chapters() {
        player.SkipFirstRun();
        player.Preset("VoiceOverEnabled", 0);
        player.Preset("chapter_2_old", 1);
        player.files.Write("XML/1/_usa/scene_6.xml", R"(<scene><storyItem type="Narator">
            <line actor="Narrator" emotion="Neutral" action="Finished_1#NextScene_7a">Good night.</line>
            </storyItem></scene>)");
    }

    // The date is fixed so that saved starts can be given relative to it: one of 14:00 the day
    // before leaves two of the 24 hours.
    void Launch() { player.Start({"--now", "2030-01-01T12:00:00Z"}); }

    void OpenList() {
        Launch();
        player.Tap("PlayBtn");
        player.Wait(0.4);
    }

    // No start of the wait is saved here, so it begins when the list opens and shows the full
    // 24:00 h. A test that wants another start presets Notify_Time_Chapter_2 before calling this.
    void OpenListWithSecondWaiting() {
        player.Preset("Finished_1", "End");
        player.Preset("ChapterStatus_1", waiting);
        OpenList();
    }

    void FinishFirstChapter() {
        // Scenes count from zero here: 5 is scene_6, the one whose single line the constructor
        // wrote.
        reader.PresetPosition(0, 5);
        Launch();
        reader.OpenStory();
        reader.ReadUntilScreen("EndMenu");
        player.Wait(0.6);
    }

    void LetPass(int seconds) {
        player.Do("clock " + std::to_string(seconds));
        // These 66 seconds pass for the timers too, so what is left is a minute or so less than
        // the argument alone would give. The expected texts allow for that.
        player.Wait(66);
    }

    /// The arguments of the calls of that host method, since calls were last asked for.
    std::vector<Json> Calls(std::string_view method) {
        std::vector<Json> found;
        // Asking empties the game's record, calls of other methods included, so two methods can't
        // be looked up one after the other for the same stretch of time. The answer is kept in a
        // variable because, before C++23, a loop over a part of a temporary would outlive it.
        const Json answer = player.Do("calls");
        for (const Json& call : answer["calls"]) {
            if (call["method"] == method) found.push_back(call["args"]);
        }
        return found;
    }

    // Works for chapter 2 only, as it watches that chapter's count of rewards. The count is read
    // before the tap, so that a reward which comes at once isn't missed; before the first video it
    // may be null, which differs from 1 just as well.
    void WatchVideo(std::string_view button) {
        const Json watched = player.Saved("2_unlockReward");
        player.Tap(button);
        player.WaitUntil("the reward", [&] { return player.Saved("2_unlockReward") != watched; });
        player.Wait(2);
    }

    Player player;
    Reader reader{player};
};

TEST_F(Chapters, TheEndMenuStartsTheWaitAndOpensTheChapterAfterIt) {
    FinishFirstChapter();
    EXPECT_EQ(player.Text("Preview/Name"), "Notes in the Margin");
    EXPECT_EQ(player.Text("Timer/Time"), "24:00 h");
    EXPECT_FALSE(player.CanTap("ButtonPlay"));
    EXPECT_FALSE(player.CanTap("ButtonPromo") || player.Sees("Offer/Info"));
    const auto notifications = Calls("sendNotification");
    // Stops the test here if the list is empty, as the next lines index into it.
    ASSERT_EQ(notifications.size(), 1u);
    // The delay is in seconds, 24 * 3600 = 86400.
    EXPECT_EQ(notifications[0][1], 24 * hour);
    EXPECT_EQ(notifications[0][2], 1112332);

    // Half an hour is left, less the 66 seconds of LetPass and the short waits before it: 28
    // minutes and some seconds.
    LetPass(23 * hour + 1800);
    EXPECT_THAT(player.Text("Timer/Time"), testing::MatchesRegex("2[89]:.. min"));
    LetPass(1800);
    EXPECT_FALSE(player.Sees("Timer/Time"));
    EXPECT_FALSE(player.Sees("TextTime"));
    player.Tap("ButtonPlay");
    player.WaitForScreen("Gameplay");
    EXPECT_EQ(player.Saved("ChapterToLoad"), "2");
}

TEST_F(Chapters, GoingHomeBeforeTheEndMenuOpensStillEarnsTheNextChapter) {
    reader.PresetPosition(0, 5);
    Launch();
    reader.OpenStory();
    reader.ReadUntilLine("Good night.");
    player.Tap("ButtonNext");
    // The chapter counts as finished before the end menu is on screen. Back is pressed in that
    // gap, so the menu never gets to start the wait and the list has to.
    player.WaitUntil("the chapter's end", [&] { return player.Saved("currentChapter") == 1; });
    player.Back();
    player.WaitForScreen("MainMenu");
    player.Tap("PlayBtn");
    player.Wait(0.4);
    EXPECT_EQ(player.Text("Preview/Number"), "Chapter 2");
    EXPECT_EQ(player.Text("Timer/Time"), "24:00 h");
}

TEST_F(Chapters, TheListOpensAChapterWhoseTimeRunsOutAndStartsNoOtherTimer) {
    OpenListWithSecondWaiting();
    EXPECT_EQ(player.Text("Preview/Number"), "Chapter 2");
    EXPECT_EQ(player.Text("TextTime"), "24:00 h");
    EXPECT_FALSE(player.Sees("Chapter_MoreStories"));

    // Going to another chapter and back must not disturb the waiting one.
    player.Tap("Chapter_1");
    player.Tap("Chapter_2");
    EXPECT_EQ(player.Text("Preview/Number"), "Chapter 2");
    // Chapter 3 stays selected while the time of chapter 2 runs out. The status of chapter 2
    // changes all the same, the preview doesn't jump to it, and no wait is begun for chapter 3.
    player.Tap("Chapter_3");
    LetPass(24 * hour);
    EXPECT_EQ(player.Saved("ChapterStatus_1"), unlocked);
    EXPECT_EQ(player.Text("Preview/Number"), "Chapter 3");
    EXPECT_TRUE(player.Saved("Notify_Time_Chapter_3").is_null());
    player.Tap("Chapter_2");
    EXPECT_TRUE(player.CanTap("ButtonPlay"));
}

TEST_F(Chapters, FiveVideosCutTwentyHoursAndTheNotificationFollows) {
    OpenListWithSecondWaiting();
    LetPass(3 * hour);
    // Throws away the calls made so far, so that the one at index 0 below is the one that follows
    // the video.
    Calls("sendNotification");
    WatchVideo("ButtonWatchVideo");
    // Of 24 hours, 3 have passed and the video takes 4, which leaves 17:00:00. The 66 seconds of
    // LetPass and the waits around the video bring it to 16:58 and some seconds.
    EXPECT_EQ(player.Text("Timer/Time"), "16:58 h");
    EXPECT_NEAR(Calls("sendNotification").at(0)[1].get<int>(), 17 * hour, 120);

    // Four more videos take 16 of the nearly 17 hours, so less than one hour is left and the text
    // changes to minutes.
    for (int i = 0; i < 4; ++i) WatchVideo("ButtonVideo");
    EXPECT_THAT(player.Text("Timer/Time"), HasSubstr(" min"));
    EXPECT_FALSE(player.Sees("ButtonVideo"));
    player.Tap("ButtonLock");
    // Counted from the Calls above, which emptied the record: four for the four later videos, and
    // none for the tap on the lock.
    EXPECT_THAT(Calls("isActionLoaded"), testing::SizeIs(4)) << "no sixth video is asked for";
}

TEST_F(Chapters, AVideoOnTheEndMenuOpensAChapterWithLittleLeft) {
    // This start lies 22 hours before the launch, so two hours are left and the four of one video
    // more than cover them.
    player.Preset("Notify_Time_Chapter_2", "2029-12-31T14:00:00Z");
    FinishFirstChapter();
    WatchVideo("ButtonVideo");
    player.Tap("ButtonEmptyEnd");
    player.WaitForScreen("Gameplay");
    EXPECT_EQ(player.Saved("ChapterToLoad"), "2");
}

TEST_F(Chapters, ARunUnderADateAYearAheadHoldsNothingBackOnceTheDateIsRight) {
    // Expects the main menu and ends in the list of chapters. The quest is opened first, so that
    // its date is saved, and then the list, which starts or checks the wait.
    const auto look = [this] {
        player.Tap("ButtonQuest");
        player.WaitUntil("the quest", [this] { return player.CanTap("ButtonGo"); });
        player.Back();
        player.Tap("PlayBtn");
        player.Wait(0.4);
    };
    player.Preset("Finished_1", "End");
    player.Preset("ChapterStatus_1", waiting);
    // Everything this run saves, the quest's date and the start of the wait, lies a year ahead of
    // the next one.
    player.Start({"--now", "2031-01-01T12:00:00Z"});
    look();
    const Json quest = player.Saved("CurrentQuest");
    player.Quit();

    // The game's time goes on from where it stood, at the server's pace; nothing saved moves back with it.
    Launch();
    look();
    EXPECT_EQ(player.Text("TextTime"), "24:00 h");
    EXPECT_EQ(player.Saved("CurrentQuest"), quest);
    EXPECT_THAT(player.Saved("LastQuestDate").get<std::string>(), testing::StartsWith("2031-01-01"));
    player.Quit();

    // A day later, as the device's clock saw it too.
    player.Start({"--now", "2030-01-02T12:05:00Z"});
    player.Tap("PlayBtn");
    player.Wait(0.4);
    EXPECT_EQ(player.Saved("ChapterStatus_1"), unlocked);
    // The list is open, and look begins at the main menu.
    player.Back();
    look();
    player.Quit();
    // One day on from the saved 2031-01-01, not back to the date of the device.
    EXPECT_THAT(player.Saved("LastQuestDate").get<std::string>(), testing::StartsWith("2031-01-02"));
}

TEST_F(Chapters, AStepBackOfTheTrustedTimeNeitherShortensTheWaitNorMovesItsStart) {
    OpenListWithSecondWaiting();
    LetPass(hour);
    EXPECT_EQ(player.Text("TextTime"), "22:59 h");
    const Json start = player.Saved("Notify_Time_Chapter_2");
    // A cache's old page, then a server whose clock is a year behind; each time the right one comes back.
    for (const int back : {2 * 24 * hour, 365 * 24 * hour}) {
        player.Do("clock " + std::to_string(-back));
        player.Wait(66);
        EXPECT_EQ(player.Saved("Notify_Time_Chapter_2"), start);
        EXPECT_THAT(player.Text("TextTime"), testing::StartsWith("22:5")) << back;
        player.Do("clock " + std::to_string(back));
        player.Wait(66);
        EXPECT_EQ(player.Saved("ChapterStatus_1"), waiting) << back;
    }
    // The two rounds waited four times 66 seconds, 264 in all, and the two jumps of each round
    // cancel out.
    EXPECT_EQ(player.Text("TextTime"), "22:55 h") << "what was left, less the four minutes that passed";
    EXPECT_EQ(player.Saved("Notify_Time_Chapter_2"), start);
    // Takes 22:50 and another 66 seconds from the 22:55 h, which leaves about four minutes: still
    // waiting. The five minutes after it go past the end.
    LetPass(22 * hour + 50 * 60);
    EXPECT_EQ(player.Saved("ChapterStatus_1"), waiting);
    LetPass(5 * 60);
    EXPECT_EQ(player.Saved("ChapterStatus_1"), unlocked);
}

TEST_F(Chapters, OneVideoCutsFourHoursWhenTheTrustedTimeCameAfterTheList) {
    // A start that no trusted time wrote: it lies ahead of every one the game has seen.
    player.Preset("Notify_Time_Chapter_2", "2030-01-02T12:00:00Z");
    player.Preset("Finished_1", "End");
    player.Preset("ChapterStatus_1", waiting);
    Launch();
    player.Do("net off");
    player.WaitUntil("the warning", [this] { return player.CanTap("Card/ButtonExit"); });
    player.Back();
    player.Tap("PlayBtn");
    player.Wait(0.4);
    EXPECT_EQ(player.Text("Timer/Time"), "???");
    player.Do("net on");
    player.Wait(6);
    WatchVideo("ButtonVideo");
    // Measured from the saved start, a day ahead, 48 hours would be left and 44 after the video.
    // The wait counts as 24 hours from now instead, and one video makes that 20.
    EXPECT_EQ(player.Text("TextTime"), "20:00 h");
    EXPECT_EQ(player.Saved("2_unlockReward"), 1);
}

TEST_F(Chapters, NothingOpensWithoutATrustedTime) {
    player.Preset("ChapterStatus_1", waiting);
    // By this start the wait ended years ago, so only the missing time can keep the chapter
    // closed.
    player.Preset("Notify_Time_Chapter_2", "2001-01-01T00:00:00Z");
    player.Start({"--server", "http://127.0.0.1:1"});
    player.WaitForScreen("MainMenu");
    player.Wait(1);
    // Back is pressed only if something lies over the menu and keeps PlayBtn from being tapped.
    if (!player.CanTap("PlayBtn")) player.Back();
    player.Tap("PlayBtn");
    player.Wait(0.4);
    EXPECT_EQ(player.Text("Timer/Time"), "???");
    EXPECT_EQ(player.Saved("ChapterStatus_1"), waiting);
}

TEST_F(Chapters, AnUnreadableTimerStartsAnew) {
    player.Preset("Notify_Time_Chapter_2", "yesterday");
    OpenListWithSecondWaiting();
    LetPass(2 * hour);
    // The unreadable start counts as none, so the 24 hours begin with the list; two hours and the
    // 66 seconds later 21:58 or so is left.
    EXPECT_THAT(player.Text("TextTime"), testing::StartsWith("21:5"));
}

TEST_F(Chapters, AFastPassTakesTwentyCoinsAndWithdrawsTheNotification) {
    // Exactly the price, so the purchase must go through and leave nothing.
    player.Preset("Coins", 20);
    OpenListWithSecondWaiting();
    player.Tap("ButtonFastPass");
    player.Wait(0.3);
    EXPECT_EQ(player.Text("PopUpHolder/Card/ButtonYes/Price/Text"), "-20");
    player.Tap("ButtonYes");
    EXPECT_EQ(player.Saved("Coins"), 0);
    EXPECT_EQ(player.Saved("ChapterStatus_1"), unlocked);
    // The same number that the end menu's test finds in sendNotification.
    EXPECT_THAT(Calls("cancelNotification"), Contains(Json::array({1112332})));
    EXPECT_TRUE(player.CanTap("ButtonPlay"));
    EXPECT_FALSE(player.Sees("TextTime"));
}

TEST_F(Chapters, AFastPassCostsNothingOnceTheTimerHasRunOutBehindItsPopup) {
    OpenListWithSecondWaiting();
    player.Tap("ButtonFastPass");
    // The popup stays open while the wait ends. Its Yes then finds nothing to sell, and the 200
    // coins a new game has stay whole.
    LetPass(24 * hour);
    player.Tap("ButtonYes");
    EXPECT_EQ(player.Saved("Coins"), 200);
    EXPECT_TRUE(player.CanTap("ButtonPlay"));
}

TEST_F(Chapters, TooFewCoinsOpenTheShopAndPayNothing) {
    // One coin short of the price.
    player.Preset("Coins", 19);
    OpenListWithSecondWaiting();
    player.Tap("ButtonCoins");
    player.Wait(0.4);
    EXPECT_TRUE(player.CanTap("Shop/Card/ButtonClose"));
    EXPECT_EQ(player.Saved("Coins"), 19);
    EXPECT_EQ(player.Saved("ChapterStatus_1"), waiting);
}

TEST_F(Chapters, ABoughtChapterStillAsksForThePreviousOne) {
    OpenList();
    player.Tap("Chapter_3");
    player.Tap("ButtonCoins");
    // The 20 coins are taken from 200 at once, though chapter 1 isn't finished and Play will still
    // refuse.
    EXPECT_EQ(player.Saved("Coins"), 180);
    player.Tap("ButtonPlay");
    player.Wait(0.4);
    EXPECT_THAT(player.Text("PopUp/Card/Message"), HasSubstr("chapters"));
    EXPECT_EQ(player.Saved("currentChapter"), 0);

    player.Tap("ButtonYes");
    player.Wait(0.4);
    EXPECT_EQ(player.Text("Preview/Number"), "Chapter 1");
}

TEST_F(Chapters, AResetTakesTenCoinsAndClearsTheFinishedMarksFromThatChapterOn) {
    // Marks on both sides of the reset chapter: Finished_1 has to stay, Finished_2 and Finished_3
    // have to go.
    for (const char* key : {"Finished_1", "Finished_2", "Finished_3"}) player.Preset(key, "End");
    for (const char* key : {"ChapterStatus_1", "ChapterStatus_2"}) player.Preset(key, unlocked);
    player.Preset("specialAwardClaimed_1", 1);
    reader.PresetPosition(1, 5);
    OpenList();
    player.Tap("Chapter_2");
    player.Tap("ButtonReset");
    player.Tap("ButtonYes");
    player.WaitForScreen("Gameplay");

    EXPECT_EQ(player.Saved("Coins"), 190);
    // The scene that the last line of chapter 1 names as the next, so the chapter starts from its
    // beginning.
    EXPECT_EQ(player.Saved("SceneToLoad"), "scene_7a");
    EXPECT_EQ(player.Saved("Finished_1"), "End");
    EXPECT_TRUE(player.Saved("Finished_2").is_null());
    EXPECT_TRUE(player.Saved("Finished_3").is_null());
    EXPECT_EQ(player.Saved("ChapterStatus_2"), unlocked);
}

TEST_F(Chapters, ATesterOpensALockedChapterByItsLock) {
    player.Preset("myname", "Dwinkolm");
    OpenList();
    // Chapter 3 has been neither waited for nor bought; with this player's name a tap on the lock
    // is enough.
    player.Tap("Chapter_3");
    player.Tap("ButtonLock");
    EXPECT_TRUE(player.CanTap("ButtonPlay"));
}

TEST_F(Chapters, PastTheLastChapterTheEndMenuLeadsHome) {
    // The action names no next scene. The position 2, 6 below leads to this scene, the seventh of
    // chapter 3, as both numbers count from zero.
    player.files.Write("XML/3/_usa/scene_29.xml", R"(<scene><storyItem type="Narator">
        <line actor="Narrator" emotion="Neutral" action="Finished_3">Good night.</line></storyItem></scene>)");
    for (const char* key : {"Finished_1", "Finished_2"}) player.Preset(key, "End");
    for (const char* key : {"ChapterStatus_1", "ChapterStatus_2"}) player.Preset(key, unlocked);
    reader.PresetPosition(2, 6);
    Launch();
    reader.OpenStory();
    reader.ReadUntilScreen("EndMenu");
    player.Wait(0.6);
    EXPECT_EQ(player.Text("Preview/Name"), "THE END");
    EXPECT_FALSE(player.Sees("ButtonPlay"));
    player.Tap("ButtonHome");
    player.Tap("PlayBtn");
    player.Wait(0.4);
    // With no fourth chapter to go to, the list stays on the last one.
    EXPECT_EQ(player.Text("Preview/Number"), "Chapter 3");
}

}  // namespace
}  // namespace tests
