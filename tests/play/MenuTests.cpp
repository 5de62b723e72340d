/*
 * Plays the menus from outside through a Player: the tests start the game, tap objects by name,
 * and judge by what can be tapped, the texts shown, the saved values and the log. The first-run
 * test begins with a bare player; the others share a fixture that skips the first run but leaves
 * the start to the test, since files, presets and options have to be in place before it. Starting
 * the same player again serves as a restart that keeps what was saved.
 */
#include <gmock/gmock.h>

#include "support/Player.h"

namespace tests {
namespace {

using testing::Contains;
using testing::HasSubstr;

TEST(FirstRun, LeadsThroughLanguageAndNameToTheFirstChapter) {
    Player player;
    player.Start();
    player.WaitUntil("the languages", [&] { return player.CanTap("_de"); });
    // The back key must not get round the choice of a language into the menu.
    player.Back();
    EXPECT_FALSE(player.CanTap("PlayBtn"));
    player.Tap("_de");
    player.Type("Input", "Jörg");
    player.Tap("ButtonOk");
    player.Wait(0.4);
    EXPECT_EQ(player.Text("PlayBtn/Text"), "SPIELEN");
    EXPECT_EQ(player.Text("CoinCounter/Text"), "200");
    EXPECT_EQ(player.Saved("myname"), "Jörg");

    player.Tap("PlayBtn");
    player.Wait(0.4);
    EXPECT_EQ(player.Text("Preview/Name"), "Ladenschluss");
    player.Tap("ButtonPlay");
    player.WaitForScreen("Gameplay");
    EXPECT_EQ(player.Saved("SceneToLoad"), "scene_1");

    // With language and name saved, the second start has to offer PlayBtn without asking for
    // either again.
    player.Start();
    player.Tap("PlayBtn");
}

class Menus : public testing::Test {
protected:
    Menus() { player.SkipFirstRun(); }

    // The pause lets what the tap opened settle before the next tap or check; Back pauses for the
    // same reason.
    void Open(std::string_view button) {
        player.Tap(button);
        player.Wait(0.4);
    }

    void Back() {
        player.Back();
        player.Wait(0.4);
    }

    Player player;
};

TEST_F(Menus, AnAnnouncedUpdateHoldsTheLoadingUntilItIsClosed) {
    // A version as low as 0.9 makes the announced one count as newer.
    player.files.Write("old.json", R"({"appVersion": "0.9"})");
    player.Start({"--settings", player.files.Path() / "old.json"});
    player.Tap("ButtonYes");
    // Accepting opens the store's page but must not let the loading go on; closing the offer with
    // the back key does.
    player.Wait(2);
    EXPECT_EQ(player.Screen(), "Loading");
    EXPECT_THAT(player.Log(), Contains(HasSubstr("details?id=example.quenby")));
    player.Back();
    player.WaitForScreen("MainMenu");
}

TEST_F(Menus, APendingNewChapterIsAnnouncedOnce) {
    player.Preset("ShowPopUpUpdate", 1);
    player.Start();
    player.Tap("Update/ButtonClose");
    player.Start();
    player.WaitForScreen("MainMenu");
    // Time for a second announcement to appear; it would cover PlayBtn and fail the check below.
    player.Wait(1);
    EXPECT_TRUE(player.CanTap("PlayBtn"));
}

TEST_F(Menus, SettingsAreKeptAfterARestart) {
    player.Start();
    Open("ButtonSettings");
    // A tap on a slider leaves it at about half, hence the 0.5 expected of VoiceVolume after the
    // restart.
    player.Tap("Music/Slider");
    player.Tap("Voice/Slider");
    player.Tap("Sound/Button");
    player.Tap("Vibration/Button");
    Open("ButtonDogName");
    player.Type("DogName/Card/Input", "Bosun");
    Open("ButtonOk");
    Open("ButtonName");
    player.Type("InsertName/Card/Input", "Mara");
    Open("ButtonOk");
    Open("ButtonPrivacy");
    Open("GDPR/Switch");
    Back();
    Open("ButtonLanguage");
    Open("_fr");
    EXPECT_FALSE(player.CanTap("Input")) << "only the first run asks for the name next";

    player.Start();
    Open("ButtonSettings");
    EXPECT_EQ(player.Text("GameSettings/Card/Title"), "Réglages");
    EXPECT_NEAR(player.Saved("VoiceVolume").get<double>(), 0.5, 0.02);
    EXPECT_EQ(player.Saved("SoundOn"), 0);
    EXPECT_EQ(player.Saved("VibrateOn"), 0);
    // A muted sound's slider cannot be tapped, while the music, never muted here, keeps its own.
    EXPECT_FALSE(player.CanTap("Sound/Slider"));
    EXPECT_TRUE(player.CanTap("Music/Slider"));
    Open("ButtonName");
    EXPECT_EQ(player.Text("InsertName/Card/Input/Placeholder"), "Mara");
    Back();
    Open("ButtonDogName");
    EXPECT_EQ(player.Text("DogName/Card/Input/Text"), "Bosun");
    Back();
    Open("ButtonPrivacy");
    player.Do("calls");
    // The switch was tapped once before the restart, which turned consent off. This tap must
    // therefore report true; had the game forgotten the first one, it would report false.
    player.Tap("GDPR/Switch");
    EXPECT_THAT(player.Do("calls")["calls"], Contains(Json{{"method", "SetGDPRConsent"}, {"args", {true}}}));
}

// The first tap mutes and the second unmutes. Nothing moves the slider, so the 0.5 expected is
// where it stood from the start.
TEST_F(Menus, UnmutingBringsBackTheSlidersVolume) {
    player.Start();
    Open("ButtonSettings");
    player.Tap("Music/Button");
    player.Tap("Music/Button");
    EXPECT_NEAR(player.Saved("MusicVolume").get<double>(), 0.5, 0.01);
}

TEST_F(Menus, DecliningThePromptSwitchesTheVoicesOffAgain) {
    player.Start();
    Open("ButtonSettings");
    player.Tap("Voice/Button");
    // Switching the voices back on brings up a prompt, and answering no has to leave them off.
    player.Tap("Voice/Button");
    Open("ButtonNo");
    EXPECT_TRUE(player.CanTap("Voice/Button"));
    EXPECT_FALSE(player.CanTap("Voice/Slider"));
}

// Opens each road's buttons in turn, then goes back along it. For ButtonSettings and ButtonFAQ,
// the first Back must uncover ButtonFAQ while ButtonSettings stays covered, and the second
// uncovers that. The game starts once, so a road that left something open would upset the next.
TEST_F(Menus, TheBackKeyClosesOnlyWhatIsOnTop) {
    const std::vector<std::vector<std::string>> roads{{"ButtonSettings", "ButtonFAQ"},
                                                      {"ButtonSettings", "ButtonPrivacy"},
                                                      {"ButtonSettings", "ButtonLanguage"},
                                                      {"ButtonSettings", "ButtonName"},
                                                      {"ButtonSettings", "ButtonDogName"},
                                                      {"PlayBtn", "ButtonReset"},
                                                      {"PlayBtn", "CoinCounter"},
                                                      {"ButtonOpenShop"},
                                                      {"ButtonQuest"}};
    player.Start();
    for (const auto& road : roads) {
        SCOPED_TRACE(road.back());
        for (const std::string& button : road) Open(button);
        for (auto button = road.rbegin(); button != road.rend(); ++button) {
            EXPECT_FALSE(player.CanTap(*button));
            Back();
            EXPECT_TRUE(player.CanTap(*button));
        }
    }
}

TEST_F(Menus, TheHeartsLinksFoldAwayWhenTheShadeBehindThemIsTapped) {
    player.Start();
    Open("ButtonLikeUs");
    EXPECT_FALSE(player.CanTap("PlayBtn"));
    Open("LikeUs/Shade");
    // The links must be gone from sight, not merely covered.
    EXPECT_FALSE(player.Sees("ButtonFacebook"));
    EXPECT_TRUE(player.CanTap("PlayBtn"));
}

TEST_F(Menus, LinksLeadWhereTheSettingsSay) {
    player.Start();
    for (const char* button : {"ButtonSettings", "ButtonReport", "ButtonFAQ", "ClearCache"}) Open(button);
    // The log is read once, after all four taps, so the checks do not depend on the order of the
    // two links.
    const auto log = player.Log();
    EXPECT_THAT(log, Contains("Opening mailto:support@quenby.example?subject=Pelmora"));
    EXPECT_THAT(log, Contains("Opening https://quenby.example/help/cache"));
}

}  // namespace
}  // namespace tests
