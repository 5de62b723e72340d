/*
 * Checks the daily quest from progress to claim, together with its coins, its timer and its change
 * of day. Tests preset a quest and a fixed clock, start the game, act through the buttons, and
 * compare the screen with the save. A new save holds 200 coins and a claimed quest ends at 230,
 * which is where the expected totals come from.
 */
#include <gmock/gmock.h>

#include "support/Player.h"

namespace tests {
namespace {

class DailyQuest : public testing::Test {
protected:
    /// The ids of the packed catalogue.
    enum Id { Looks, Wardrobe, Videos };

    // All presets precede Start, so the game loads them as an earlier session's save. The preset
    // date is the day of `now`; with another day the game could bring a new quest in place of the
    // chosen one.
    void OpenQuest(Id id, int progress, const std::string& now = "2030-01-01T12:00:00") {
        player.SkipFirstRun();
        player.Preset("LastQuestDate", "2030-01-01");
        player.Preset("CurrentQuest", id);
        player.Preset("QuestProgress", progress);
        player.Start({"--now", now});
        player.Tap("ButtonQuest");
    }

    // Waits for the mark first, since the buttons, the counter and the save are compared once,
    // without a wait of their own.
    void ExpectClaimed(int coins) {
        player.WaitUntil("the mark", [this] { return player.Sees("Claimed/Text"); });
        EXPECT_FALSE(player.CanTap("ButtonClaim"));
        EXPECT_FALSE(player.CanTap("ButtonGo"));
        EXPECT_EQ(player.Text("CoinCounter/Text"), std::to_string(coins));
        EXPECT_EQ(player.Saved("Coins"), coins);
    }

    Player player;
};

TEST_F(DailyQuest, RatingLooksCountsEachVoteAndIsClaimedOnStage) {
    OpenQuest(Looks, 0);
    player.Tap("ButtonGo");
    // Odd votes like and even ones dislike, so both kinds must count. The claim stays shut through
    // the first four checks and opens only after the fourth vote.
    for (int vote = 1; vote <= 4; ++vote) {
        EXPECT_FALSE(player.CanTap("ButtonClaim"));
        player.Tap(vote % 2 ? "ButtonLike" : "ButtonDislike");
        EXPECT_FALSE(player.CanTap("ButtonLike") || player.CanTap("ButtonDislike"));
        EXPECT_EQ(player.Saved("QuestProgress"), vote);
    }
    player.Tap("ButtonClaim");
    ExpectClaimed(230);
    // A vote after the claim is still accepted, but progress must stay at 4.
    player.Tap("ButtonLike");
    EXPECT_EQ(player.Saved("QuestProgress"), 4);

    player.Back();
    player.Tap("ButtonQuest");
    ExpectClaimed(230);
}

TEST_F(DailyQuest, SavingLooksInTheWardrobeIsClaimedOnThePanel) {
    // Starts at 2, so the two visits below bring progress to 4 and open the claim.
    OpenQuest(Wardrobe, 2);
    for (int visit = 0; visit < 2; ++visit) {
        player.Tap("ButtonGo");
        player.WaitForScreen("EditorCharacter");
        player.Tap("ButtonOk");
        player.Tap("ButtonQuest");
    }
    player.Tap("ButtonClaim");
    ExpectClaimed(230);
}

TEST_F(DailyQuest, EachVideoPaysAndTheLastClaims) {
    OpenQuest(Videos, 2);
    player.Tap("ButtonGo");
    // The video alone pays 10, from 200 to 210; the claim then adds 20 to reach 230.
    player.WaitUntil("the reward", [this] { return player.Saved("Coins") == 210; });
    player.Wait(0.6);
    player.Tap("Step4/Next");
    ExpectClaimed(230);
}

TEST_F(DailyQuest, ReportsOfVideosThatNobodyAskedForPayNothing) {
    const auto reportUnasked = [this] {
        for (int report = 0; report < 3; ++report) {
            player.Do(R"(host RewardFinished "1")");
            player.Wait(0.6);
        }
    };
    // Three reports come before the requested video and three after it. Just the requested one may
    // count, so progress goes from 2 to 3 and coins from 200 to 210.
    OpenQuest(Videos, 2);
    reportUnasked();
    player.Tap("ButtonGo");
    player.WaitUntil("the reward", [this] { return player.Saved("Coins") == 210; });
    reportUnasked();
    EXPECT_EQ(player.Saved("QuestProgress"), 3);
    EXPECT_EQ(player.Saved("Coins"), 210);
    EXPECT_TRUE(player.Saved("1_unlockReward").is_null());
    EXPECT_EQ(player.Text("CoinCounter/Text"), "210");
}

TEST_F(DailyQuest, WithoutAVideoThePlayerIsToldAndPaidNothing) {
    OpenQuest(Videos, 0);
    player.Wait(0.4);
    player.Do("net off");
    player.Tap("ButtonGo");
    player.Tap("NoVideo/Card/ButtonClose");
    EXPECT_EQ(player.Text("CoinCounter/Text"), "200");
}

TEST_F(DailyQuest, MidnightBringsANewQuestToTheOpenPanel) {
    // Twelve seconds before midnight, so the timer first reads under a minute and, once the new
    // quest is there, nearly a full day.
    OpenQuest(Looks, 4, "2030-01-01T23:59:48");
    player.Tap("ButtonClaim");
    ExpectClaimed(230);
    EXPECT_THAT(player.Text("Timer"), testing::StartsWith("00:00:"));
    player.WaitUntil("a new quest", [this] { return player.CanTap("ButtonGo"); });
    EXPECT_TRUE(player.CanTap("Step1/Next"));
    EXPECT_THAT(player.Text("Timer"), testing::StartsWith("23:59:"));
}

TEST_F(DailyQuest, ADayThatTheTrustedTimeStepsBackFromAndToAgainIsTheSameDay) {
    OpenQuest(Looks, 4);
    player.Tap("ButtonClaim");
    ExpectClaimed(230);
    const Json day = player.Saved("LastQuestDate");
    // One day is 86400 seconds: the clock goes back a day and then returns, and the claim has to
    // survive both steps without a second payment.
    for (const char* step : {"clock -86400", "clock 86400"}) {
        player.Do(step);
        player.Wait(6);
        player.Back();
        player.Tap("ButtonQuest");
        ExpectClaimed(230);
    }
    player.Quit();
    EXPECT_EQ(player.Saved("LastQuestDate"), day);
    EXPECT_EQ(player.Saved("QuestClaimedToday"), 1);
}

TEST_F(DailyQuest, TheCardIsFilledWhenTheTrustedTimeArrivesLate) {
    player.SkipFirstRun();
    player.Start({"--now", "2030-01-01T12:00:00"});
    player.Do("net off");
    player.WaitUntil("the warning", [this] { return player.CanTap("Card/ButtonExit"); });
    player.Back();
    player.Tap("ButtonQuest");
    player.WaitUntil("the excuse", [this] { return player.Sees("NoQuest"); });
    player.Do("net on");
    player.WaitUntil("the quest", [this] { return player.CanTap("ButtonGo"); });
    EXPECT_NE(player.Text("QuestCard/Title"), "");
    // The game starts at noon, twelve hours before the change of day, and the few seconds spent
    // offline bring the timer just below that.
    EXPECT_THAT(player.Text("Timer"), testing::StartsWith("11:59:"));
}

}  // namespace
}  // namespace tests
