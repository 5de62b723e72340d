/*
 * Plays the built game through a scripted player and checks what video rewards, the main menu and
 * the postcard leave in the log, the saved values and the data folder. The fixture has already
 * reached the main menu when a test body begins. The postcard test builds its own player instead,
 * because saved values have to be preset before Start.
 */
#include <gmock/gmock.h>

#include "support/Reader.h"

namespace {

class PlatformPlay : public testing::Test {
protected:
    PlatformPlay() {
        player.SkipFirstRun();
        player.Start();
        player.WaitForScreen("MainMenu");
    }

    tests::Player player;
};

TEST_F(PlatformPlay, AVideoForAnItemThatIsGonePaysNothing) {
    for (const char* videoButton : {"ButtonVideo", "ButtonGiftVideo"}) {
        for (const char* control : {"ButtonEditor", "ButtonClothes", "ButtonOutfits", "Outfits/Content/3"}) {
            player.Tap(control);
        }
        player.Tap(videoButton);
        player.Wait(7);
        player.Back();
        player.WaitForScreen("MainMenu");
        player.Wait(1);

        // The host reports the reward after the screen that asked for it has been left, so it may
        // be logged but must change neither quest nor unlocks.
        player.Do(R"(host RewardFinished "1")");
        EXPECT_THAT(player.Log(), testing::Contains("Rewarded For Video").Times(2));
        EXPECT_EQ(player.Saved("QuestProgress"), 0);
        EXPECT_EQ(player.Saved("1_unlockReward"), nullptr);
    }
}

TEST_F(PlatformPlay, TheMenuShowsNoPromotion) {
    player.Wait(2);
    EXPECT_TRUE(player.CanTap("PlayBtn"));
    EXPECT_FALSE(player.CanTap("ButtonCrossPromo"));
    EXPECT_FALSE(player.CanTap("CrossPromotion(Clone)"));
}

TEST(Postcard, IsSharedIntoTheAlbumAndTheStoryGoesOn) {
    tests::Player player;
    tests::Reader reader(player);
    player.SkipFirstRun();
    for (const char* key : {"Finished_1", "Finished_2"}) player.Preset(key, "End");
    // The indexes are 0-based, so this is the third chapter, which the two finished ones open.
    reader.PresetPosition(2, 3, 10);
    player.Start();
    reader.OpenStory();
    reader.ReadUntil("the postcard", [&] { return player.CanTap("ButtonShare"); });
    player.Tap("ButtonShare");
    player.Wait(0.2);
    EXPECT_TRUE(std::filesystem::exists(player.data.Path() / "Pictures/Quenby/ShareScreenShoot.png"));
    reader.ReadUntilLine("Not even near");
}

}  // namespace
