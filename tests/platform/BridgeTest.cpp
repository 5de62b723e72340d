/*
 * Runs the bridge between the game and its Android host against a simulated host and server.
 * Requests go out through ZorvaneCMS and are counted with Calls; answers come in through
 * TellBridge as a callback's name and one text, and show up in the status text, the saved keys,
 * the log or the analytics events. Start brings up the bridge, and Play lets the time pass that
 * videos and server answers need before a result can be checked.
 */
#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Preferences.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "platform/bridge/AndroidExtension.h"
#include "platform/bridge/Input.h"
#include "platform/bridge/ZorvaneCMS.h"
#include "platform/model/Version.h"
#include "story/model/GeneralGlobalVariables.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryState.h"
#include "support/HostTest.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace quenby;
using host::TellBridge;
using testing::HasSubstr;
using testing::Not;

namespace {

class BridgeTest : public tests::HostTest {
protected:
    // Dereferences the instance, so a test must have loaded a screen with a bridge before it calls
    // this.
    static ZorvaneCMS& Bridge() { return *ZorvaneCMS::Instance(); }
    static int VideosPaid() { return SaveManager::GetInt("1_unlockReward"); }
};

TEST_F(BridgeTest, OneBridgeServesTheWholeRun) {
    Start();
    const Ref<ZorvaneCMS> first = ZorvaneCMS::Instance();
    // The second screen brings a bridge of its own. The first must outlive the change of screen
    // and the copy must go, without having asked the host for the native id a second time.
    LoadScreen(R"(<object name="Copy"><ZorvaneCMS enableDebugLog="true"/></object>)", "Second");
    Play(0.2);
    EXPECT_THAT(FindComponents<ZorvaneCMS>(), testing::ElementsAre(first));
    EXPECT_EQ(Calls("getNativeId"), 1);
    EXPECT_TRUE(ZorvaneCMS::cmsReady);
}

TEST_F(BridgeTest, WithoutAHostLoadingStillGoesOn) {
    const tests::LogCapture log;
    // Loaded without Start, so there is no host to answer. The fetch must still be marked
    // complete, or whatever waits for it would wait forever.
    LoadScreen(R"(<object name="Bridge"><ZorvaneCMS enableDebugLog="true"/></object>)");
    RunFrames(1);
    EXPECT_THAT(log.lines, testing::Contains("Error Contacting Android!"));
    EXPECT_TRUE(Bridge().fetchComplete);
    EXPECT_FALSE(Bridge().CheckForUpdate());
}

TEST_F(BridgeTest, OnlyTheRewardActionReachesTheHost) {
    Start();
    for (const char* action : {"Click", "Exit", "Video", "Start"}) ZorvaneCMS::ShowAd(action);
    EXPECT_EQ(Calls("startAction"), 0);
    // The odd capitals show that the action's name is compared without regard to case.
    ZorvaneCMS::ShowAd("rEWARD");
    EXPECT_EQ(Calls("startAction"), 1);
    EXPECT_FALSE(AndroidExtension::CallMethod("noSuchMethod"));
    // An argument that cannot be read as a number makes the call answer false, as an unknown
    // method does.
    EXPECT_FALSE(AndroidExtension::CallMethod("cancelNotification", std::string("no number")));
}

TEST_F(BridgeTest, MessagesSetTheStatusAndMalformedOnesAreIgnored) {
    Start();
    const std::string kept = "kept";
    // Fields are parted by '#'. The first five messages change the status and the others must
    // leave it alone, among them Ready#Reward, which is well formed but has no status text.
    // CurrentTime comes with the day first and is shown with the month first, so 02.01.2030
    // becomes 01/02/2030. The run of 100000 brackets would exhaust the stack of a parser that goes
    // one call deeper for each.
    const std::tuple<const char*, std::string, std::string> cases[]{
        {"isActionLoadedResult", "NotReady#Start", "No video available"},
        {"isActionLoadedResult", "Ready#Click", "Action sa imenom: Click je dostupan"},
        {"InterstitialStatus", "NotReady#4", "Interstitial sa ID-jem: 4 nije dostupan"},
        {"ReturnedValueFromServer", "x#12#100", "x , optionID: 12 , fieldID: 100"},
        {"CurrentTime", "02.01.2030 13:04:05", "Trenutno vreme na serveru je: 01/02/2030 13:04:05"},
        {"isActionLoadedResult", "Ready", kept},
        {"isActionLoadedResult", "Ready#Reward", kept},
        {"isActionLoadedResult", "#", kept},
        {"InterstitialStatus", "", kept},
        {"ValueFromServer", "a#b", kept},
        {"ReturnedValueFromServer", "x#10#7", kept},
        {"CurrentTime", "31.02.2030 25:00", kept},
        {"onCMSReady", "\xff{}%s", kept},
        {"OnImpressionSuccess", R"({"revenue": [], "adNetwork": {}})", kept},
        {"OnImpressionSuccess", std::string(100000, '['), kept},
    };
    for (const auto& [callback, message, status] : cases) {
        Bridge().statusText = kept;
        // True even for messages that are ignored: the callback was reached, so an unchanged
        // status is the bridge's own decision and not a message that got lost.
        EXPECT_TRUE(TellBridge(callback, message));
        EXPECT_EQ(Bridge().statusText, status) << callback << " " << message.substr(0, 40);
    }
}

TEST_F(BridgeTest, ATextLongerThanItsUseCanNeedIsRefused) {
    Start();
    tests::LogCapture log;
    const auto status = [] { return Bridge().statusText; };
    const auto logged = [&log] { return fmt::format("{}", fmt::join(log.lines, "\n")); };
    // A message is `before`, then a run of letters up to the callback's bound, then `after`.
    const std::tuple<const char*, std::string, std::string, std::size_t, std::function<std::string()>>
        cases[]{
            {"SetGDPR", "", "", 16, [] { return Preferences::GetString("GDPR"); }},
            {"SetCCPA", "", "", 16, [] { return Preferences::GetString("CCPA"); }},
            {"NativeAdsResults", "", "", 128, [] { return ZorvaneCMS::nativePlacmentID; }},
            {"isActionLoadedResult", "Ready#", "", 64, status},
            {"InterstitialStatus", "Ready#", "", 64, status},
            {"ValueFromServer", "1#2#", "", 1024, status},
            {"ReturnedValueFromServer", "", "#12#100", 1024, status},
            {"OnStartAdCallback", "", "", 64, logged},
            {"SaveToAllShared", "", "", 1024, logged},
            {"OnImpressionSuccess", R"({"adNetwork": ")", R"("})", 8192, logged},
        };
    for (const auto& [callback, before, after, bound, seen] : cases) {
        // Fills the message up to exactly the bound: for "Ready#" and 64 that makes 58 letters.
        const std::string letters(bound - before.size() - after.size(), 'w');
        const std::string fits = before + letters + after;
        Bridge().statusText.clear();
        log.lines.clear();
        // One space makes the message a byte too long, and the log must name that size, 65 for a
        // bound of 64. The long message has to go first, because the accepted one leaves the
        // letters in the place that is searched.
        EXPECT_TRUE(TellBridge(callback, fits + " "));
        EXPECT_THAT(seen(), Not(HasSubstr(letters))) << callback;
        EXPECT_THAT(log.lines.back(),
                    HasSubstr(fmt::format("{} bytes to ZorvaneCMS.{}", bound + 1, callback)));
        TellBridge(callback, fits);
        EXPECT_THAT(seen(), HasSubstr(letters)) << callback;
    }
}

TEST_F(BridgeTest, AVideoLocksTheInputAndPaysOnce) {
    Start();
    Bridge().PlayVideoRewardForItem({}, false);
    // Asked twice before any time passes, yet the payment checked below is a single one.
    Bridge().PlayVideoRewardForItem({}, false);
    Play(1);
    // The key is down in the engine, but the game's Input hides it while the video plays. It stays
    // held, so that it can be seen again once the lock is gone.
    Keys::Set(Keys::back, true);
    EXPECT_FALSE(Input::GetKey(Keys::back));
    EXPECT_FALSE(EventSystem::IsEnabled());
    EXPECT_EQ(Input::mousePosition, Input::outsite);
    EXPECT_EQ(VideosPaid(), 0);

    Play(11);
    EXPECT_EQ(VideosPaid(), 1);
    EXPECT_FALSE(Find("RewardedVideo(Clone)"));
    EXPECT_TRUE(Input::GetKey(Keys::back));
    EXPECT_TRUE(EventSystem::IsEnabled());
    // The state of the keys is global, so a key left down would reach the next test.
    Keys::ReleaseAll();
}

TEST_F(BridgeTest, TheLockLeavesTheInputOfAScreenLoadedWhileItHolds) {
    Start();
    files.Write("Screens/Beside.xml", "<screen/>");
    Input::TurnOffUserInteraction();
    // An additive screen leaves the locked one showing, so the lock must hold.
    Screens::LoadAdditive("Beside");
    Play(0.1);
    EXPECT_FALSE(EventSystem::IsEnabled()) << "the screen that was locked is still showing";

    // This load replaces the locked screen, and the new one gets its events at once. The pointer
    // stays outside until the lock itself is taken off below, which must not disturb the events
    // again.
    LoadScreen("", "Next");
    Play(0.1);
    EXPECT_TRUE(EventSystem::IsEnabled());
    EXPECT_EQ(Input::mousePosition, Input::outsite);
    Input::TurnOnUserInteraction();
    EXPECT_TRUE(EventSystem::IsEnabled());
    EXPECT_FALSE(Input::overRideNeeded);
}

TEST_F(BridgeTest, AVideoThatCannotPlayPaysNothingAndGivesTheInputBack) {
    // Text in place of the film makes playback fail. The lock must still come off, or the player
    // would be stuck on a screen that takes no input.
    files.Write("Packed/rewardVideo.mp4", "no video");
    Start();
    Bridge().PlayVideoRewardForItem({}, false);
    Play(1);
    EXPECT_EQ(VideosPaid(), 0);
    EXPECT_TRUE(EventSystem::IsEnabled());
}

TEST_F(BridgeTest, OnlyAVideoThatWasAskedForIsPaidAndOnlyOnce) {
    // The host plays no video of its own, nor says that it has none; the reports below stand in for it.
    Start();
    desktop.reset();
    enum Deed { report, ask, askReadiness };
    // After each pause, a deed, then what the chapter's videos have paid in all.
    const std::tuple<double, Deed, const char*, int> steps[]{
        {0, report, "1", 0},  {0.6, askReadiness, "", 0}, {0, report, "1", 0},   {0.6, ask, "", 0},
        {0, report, "1", 1},  {0.1, report, "1", 1},      {0.6, report, "1", 1}, {0.6, ask, "", 1},
        {0.6, report, "", 1}, {0.1, report, "1", 1},      {0.5, report, "1", 2}, {0.6, report, "1", 2},
    };
    // A question about readiness is no request, so the report after it pays nothing. The first
    // request is paid once, and repeated reports add nothing, whether they come 0.1 or 0.6 seconds
    // later. The second request survives an empty amount and a report only 0.1 seconds behind it,
    // and is paid by the one that comes 0.5 seconds after that.
    for (int step = 0; const auto& [pause, deed, amount, paid] : steps) {
        Play(pause);
        if (deed == ask) Bridge().PlayVideoRewardForItem({}, false);
        if (deed == askReadiness) Bridge().PlayVideoRewardFor({}, false);
        if (deed == report) TellBridge("RewardFinished", amount);
        EXPECT_EQ(VideosPaid(), paid) << "step " << step++;
    }
}

TEST_F(BridgeTest, OnTheMenuReadinessPlaysOnlyAVideoThatWaitsForItAndARefusalEndsTheRequest) {
    Start();
    LoadScreen("", "MainMenu");
    Play(0.2);
    TellBridge("isActionLoadedResult", "Ready#Reward");
    Play(0.2);
    EXPECT_EQ(Calls("startAction"), 0) << "nothing asked for a video";

    // With the server out of reach the request is refused, and it must be forgotten: neither the
    // readiness nor the reward reported afterwards may bring it back.
    server.SetReachable(false);
    Bridge().PlayVideoRewardFor({}, false);
    Play(0.2);
    server.SetReachable(true);
    TellBridge("isActionLoadedResult", "Ready#Reward");
    Play(0.2);
    TellBridge("RewardFinished", "1");
    EXPECT_EQ(Calls("startAction"), 0) << "the request that was refused";
    EXPECT_EQ(VideosPaid(), 0);

    // This request meets a reachable server and waits for the readiness. Only then does the one
    // start go to the host, and 11 seconds are enough for the video to end and pay.
    Bridge().PlayVideoRewardFor({}, false);
    Play(1);
    TellBridge("isActionLoadedResult", "Ready#Reward");
    Play(11);
    EXPECT_EQ(Calls("startAction"), 1);
    EXPECT_EQ(VideosPaid(), 1);
}

TEST_F(BridgeTest, AQuestVideoWithNoQuestPaysNothing) {
    Start();
    // The reward is meant for the quest, and there is none. It must neither create a stored
    // progress nor go to the chapter instead.
    Bridge().PlayVideoRewardForItem({}, true);
    Bridge().TestReward();
    EXPECT_FALSE(SaveManager::HasKey("QuestProgress"));
    EXPECT_EQ(VideosPaid(), 0);
}

TEST_F(BridgeTest, TheVideoButtonFollowsTheServer) {
    Start(R"(<object name="Video" active="false"><Button/></object>)");
    Bridge().buttonToDisable = FindComponent<Button>("Video");
    // The button starts inactive, so the order matters: a reachable server has to switch it on
    // before an unreachable one can be seen to switch it off.
    for (const bool reachable : {true, false}) {
        server.SetReachable(reachable);
        Bridge().IsActionLoaded("Reward");
        Play(0.1);
        EXPECT_EQ(Find("Video")->IsActive(), reachable);
    }
    EXPECT_FALSE(Bridge().buttonToDisable);
    // Asking whether a video is ready must not start one.
    EXPECT_EQ(Calls("startAction"), 0);
}

TEST(VersionTest, OnlyAValidHigherVersionIsNewer) {
    // Parts are compared as numbers, so 25.10 is above 25.9, and a further part makes 25.0.0 newer
    // than 25.0. A single number, a letter, a negative part, five parts or an empty text form no
    // version and are not newer than anything; an own version that cannot be read gives false as
    // well.
    const std::tuple<const char*, const char*, bool> cases[]{
        {"25.0", "24.3", true},   {"25.10", "25.9", true},    {"25.0.0", "25.0", true},
        {"25.0", "25.0", false},  {"25.0", "25.0.1", false},  {"26", "25.0", false},
        {"26.0b", "25.0", false}, {"26.-1", "25.0", false},   {"26.0.0.0.0", "25.0", false},
        {"", "25.0", false},      {"26.0", "unknown", false},
    };
    for (const auto& [announced, own, isNewer] : cases) {
        EXPECT_EQ(IsNewerVersion(announced, own), isNewer) << announced << " over " << own;
    }
}

TEST_F(BridgeTest, AnAnnouncedVersionIsKeptUntilTheServerSaysOtherwise) {
    // The runs build on each other, since the announced version is saved. The broken third answer
    // leaves 99.1 standing, while the fourth is sound JSON without a usable version and so
    // withdraws it.
    const std::pair<const char*, bool> runs[]{{"<html>", false},
                                              {R"({"app_version_android": "99.1"})", true},
                                              {"[1, 2", true},
                                              {R"({"app_version_android": {"a": 1}})", false}};
    for (const auto& [config, isNewer] : runs) {
        served.Write("Config.json", config);
        Start();
        // An unreadable answer must complete the fetch too.
        EXPECT_TRUE(Bridge().fetchComplete);
        EXPECT_EQ(Bridge().CheckForUpdate(), isNewer) << config;
    }
}

TEST_F(BridgeTest, AnUpdateMessageWaitsForTheStoryAndComesOnce) {
    GlobalVariables::storyBook = nullptr;
    GeneralGlobalVariables::strMyLanguage = "_fr";
    // Entries that are no objects, or whose data is no object, are passed over without losing the
    // rest. The last one's " +21" counts as 21 in spite of the space and the sign.
    served.Write("Push/Quenby_gp_fr.json", R"([7, {"data": 1}, {"id": "a", "data": {"update": "12.0"}},
                                               {"id": "b", "title": "More", "data": {"update": " +21"}}])");
    Start();
    EXPECT_EQ(GeneralGlobalVariables::GetPushTopic(), "Quenby_gp_fr");
    // Without a story there is no number of chapters to compare with, so the message has to wait.
    EXPECT_FALSE(SaveManager::HasKey("ShowPopUpUpdate"));

    GlobalVariables::storyBook = std::make_shared<StoryBook>();
    // Chapter 21 lies beyond these 20, so the waiting message now raises the notice.
    GlobalVariables::storyBook->numberOfStoryChapter = 20;
    Play(0.2);
    EXPECT_EQ(SaveManager::GetInt("ShowPopUpUpdate"), 1);

    SaveManager::DeleteKey("ShowPopUpUpdate");
    Start();
    // The restart serves the same feed, whose message has already been used, and 20 does not go
    // beyond 20 chapters. Neither may raise the notice again.
    Bridge().TestMessageRecive("update", "20");
    EXPECT_FALSE(SaveManager::HasKey("ShowPopUpUpdate"));
    GlobalVariables::storyBook = nullptr;
}

TEST_F(BridgeTest, AFeedTooLargeToReadIsLoggedWithItsSize) {
    GeneralGlobalVariables::strMyLanguage = "_fr";
    // The spaces keep the feed valid JSON, so its size is the only reason to refuse it.
    const std::string feed = R"([{"id": "a", "data": {"update": "99"}})" + std::string(70'000, ' ') + "]";
    served.Write("Push/Quenby_gp_fr.json", feed);
    const tests::LogCapture log;
    Start();
    EXPECT_THAT(log.lines,
                testing::Contains(fmt::format("Push/Quenby_gp_fr.json is not read: it is {} bytes, and "
                                              "a feed may hold 65536 at most",
                                              feed.size())));
    EXPECT_FALSE(SaveManager::HasKey("ShowPopUpUpdate"));
}

TEST_F(BridgeTest, ADeepLinkIsCounted) {
    Start({}, "quenby://gift?from=\"a friend\"");
    EXPECT_THAT(Events(), HasSubstr(R"("DeepLink|quenby://gift?from=\"a friend\"")"));
}

TEST_F(BridgeTest, ADeepLinkWithLineBreaksIsOneLineOfTheLog) {
    const tests::LogCapture log;
    Start({}, "quenby://gift\nThe story is saved.\r\n");
    // The breaks are expected as backslash escapes. Written raw, the link could add a line to the
    // log that looks like one of the game's own.
    EXPECT_THAT(log.lines,
                testing::Contains(R"(Analytics event: DeepLink|quenby://gift\nThe story is saved.\r\n)"));
    EXPECT_THAT(log.lines, Not(testing::Contains(HasSubstr("\n"))));
    EXPECT_THAT(Events(), HasSubstr(R"("DeepLink|quenby://gift\nThe story is saved.\r\n")"));
}

TEST_F(BridgeTest, ConsentStartsLimitsAndStopsTheTracking) {
    Start();
    ZorvaneCMS::ToggledCCPA(false);
    EXPECT_EQ(Preferences::GetString("CCPA"), "False");
    ZorvaneCMS::ToggledGDPR(true);
    // Agreeing stores no GDPR key by itself.
    EXPECT_FALSE(Preferences::HasKey("GDPR"));
    Play(0.1);
    // The earlier refusal under CCPA still counts, so tracking starts, but in its limited form.
    EXPECT_THAT(Events(), HasSubstr(R"("limited":"true")"));
    EXPECT_THAT(Events(), Not(HasSubstr(R"("limited":"false")")));

    // Revenue sent as text is recorded as it came but makes no ad_impression. Sent as a number, it
    // is recorded with a currency and a value.
    TellBridge("OnImpressionSuccess", R"({"adNetwork": "AdMob", "revenue": "0.5"})");
    EXPECT_THAT(Events(), HasSubstr(R"("revenue":"0.5")"));
    EXPECT_THAT(Events(), Not(HasSubstr("ad_impression")));
    TellBridge("OnImpressionSuccess", R"({"adNetwork": "house", "revenue": 0.0012})");
    EXPECT_THAT(Events(), HasSubstr(R"("currency":"USD","value":"0.0012")"));

    ZorvaneCMS::ToggledGDPR(false);
    Play(0.1);
    // Taken after consent is withdrawn, so equality shows that neither an own event nor an
    // impression adds anything more.
    const std::string before = Events();
    ZorvaneCMS::AnalyticsEvent("Unseen");
    TellBridge("OnImpressionSuccess", R"({"adNetwork": "house"})");
    EXPECT_EQ(Events(), before);
}

}  // namespace
