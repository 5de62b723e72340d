/*
 * Plays the game against networks that are cut off, refuse, stall or answer in unusual ways, and
 * checks what the player sees: the panel for a lost connection, the offer of an update, the notice
 * of a failed save. Local servers stand in for the real ones and are handed to the game by the
 * --server option, so they have to exist before the start and outlive the play. Versions and
 * messages come from files written beforehand.
 */
#include <arpa/inet.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include "engine/core/DateTime.h"
#include "engine/core/Resources.h"
#include "support/QuirkyServer.h"
#include "support/Reader.h"

namespace {

/// A loopback port that refuses connections, or accepts them and never answers.
class DeadServer {
public:
    // The port is left at zero, so the system picks a free one, and getsockname reads it back for
    // the url. A socket that is bound but does not listen has its connections refused, while
    // holding the port against other programs. Once it listens, the system completes connections
    // by itself though nobody calls accept, so a client connects and then waits in vain.
    explicit DeadServer(bool accepts) : handle(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
        socklen_t size = sizeof address;
        EXPECT_EQ(bind(handle, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(handle, reinterpret_cast<sockaddr*>(&address), &size);
        if (accepts) listen(handle, SOMAXCONN);
        url = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
    }
    ~DeadServer() { close(handle); }

    std::string url;

private:
    int handle;
};

class NetworkPlay : public testing::Test {
protected:
    NetworkPlay() { player.SkipFirstRun(); }

    // The limit of 5 on the wait matters to the tests with a dead server: a loading that hung on
    // the connection would exceed it.
    void OpenMenu(std::vector<std::string> options = {}) {
        player.Start(std::move(options));
        player.WaitUntil(
            "the main menu", [this] { return player.Screen() == "MainMenu"; }, 5);
    }
    // Waits long enough for the game's next look at the network, so that a false answer means the
    // panel stayed away and not that it was asked for too early.
    bool ShowsPanelAfterACheck() {
        player.Wait(5.5);
        return player.CanTap("Card/ButtonExit");
    }

    tests::Player player;
};

TEST_F(NetworkPlay, ThePanelFollowsTheNetworkAndCanBeDismissed) {
    OpenMenu();
    EXPECT_FALSE(ShowsPanelAfterACheck());
    player.Do("net off");
    EXPECT_TRUE(ShowsPanelAfterACheck());
    EXPECT_FALSE(player.CanTap("PlayBtn"));
    player.Do("net on");
    EXPECT_FALSE(ShowsPanelAfterACheck());

    player.Do("net off");
    EXPECT_TRUE(ShowsPanelAfterACheck());
    // Once dismissed, the panel stays away although the network is still off.
    player.Back();
    EXPECT_FALSE(ShowsPanelAfterACheck());
    EXPECT_TRUE(player.CanTap("PlayBtn"));

    // The network's return ends the dismissal, so the next loss is told again.
    player.Do("net on");
    EXPECT_FALSE(ShowsPanelAfterACheck());
    player.Do("net off");
    EXPECT_TRUE(ShowsPanelAfterACheck());
}

TEST_F(NetworkPlay, TheMenuOpensWhenTheServerRefusesOrNeverAnswers) {
    for (const bool accepts : {false, true}) {
        // Lives until the end of the round, which keeps the port held while the game loads.
        const DeadServer server(accepts);
        OpenMenu({"--server", server.url});
    }
}

TEST_F(NetworkPlay, ANewerAnnouncedVersionIsOffered) {
    player.Start({"--settings", player.files.Write("older.json", R"({"appVersion": "24.3"})")});
    player.WaitUntil("the offer", [this] { return player.Sees("UpdatePanel/Card/Message"); });
}

// Each serves the configuration as a real server did.
TEST_F(NetworkPlay, TheConfigurationComesThroughTheQuirksOfRealServers) {
    const tests::TempFolder served;
    served.Write("Config.json", R"({"app_version_android": "26.0"})");
    // A quirk returns true when it has answered the request itself, and false to let the server go
    // on and serve the file as usual.
    const tests::QuirkyServer::Quirk quirks[]{
        // A storage bucket that sends its files compressed, whether asked or not.
        [&served](const httplib::Request& request, httplib::Response& answer) {
            // The leading slash has to go: "/Config.json" becomes "Config.json". Joined as it is,
            // an absolute path would replace the served folder instead of extending it.
            const auto file = engine::ReadFile(served.Path() / request.path.substr(1));
            if (!file) return false;
            answer.set_content(tests::Gzip(*file), "application/json");
            answer.set_header("Content-Encoding", "gzip");
            return true;
        },
        // A firewall that refuses any request that does not name the game and its version.
        [](const httplib::Request& request, httplib::Response& answer) {
            if (request.get_header_value("User-Agent") == "Quenby/25.5") return false;
            answer.status = 403;
            return true;
        },
    };
    // Has to agree with the version in the User-Agent above, and to be lower than the 26.0 served,
    // or no offer would appear.
    const std::string settings = served.Write("version.json", R"({"appVersion": "25.5"})");
    for (const auto& quirk : quirks) {
        const tests::QuirkyServer server(served.Path(), quirk);
        // A new player for each quirk, so that nothing saved in one round can bring up the offer
        // in the next. Declared after the server, it is also destroyed before it.
        tests::Player fresh;
        fresh.SkipFirstRun();
        fresh.Start({"--server", server.Address(), "--settings", settings});
        fresh.WaitUntil("the offer", [&fresh] { return fresh.Sees("UpdatePanel/Card/Message"); });
    }
}

TEST_F(NetworkPlay, AnyNumberOfUpdateMessagesShowsTheUpdateOnceUntilItIsClosed) {
    const tests::TempFolder served;
    // Returning false adds the Date header and still lets the files be served.
    const tests::QuirkyServer server(served.Path(), [](const httplib::Request&, httplib::Response& answer) {
        answer.set_header("Date", engine::DateTime::Now().ToHttp());
        return false;
    });
    for (const int count : {1, 2, 3, 4}) {
        std::vector<std::string> messages;
        // The ids differ, so these are separate messages with the same update; a count of 2 gives
        // ids "0" and "1". The doubled braces are fmt's way of writing single ones.
        for (int message = 0; message < count; ++message)
            messages.push_back(fmt::format(R"({{"id": "{}", "data": {{"update": "99"}}}})", message));
        served.Write("Push/Quenby_gp_usa.json", fmt::format("[{}]", fmt::join(messages, ",")));
        tests::Player fresh;
        fresh.SkipFirstRun();
        fresh.Start({"--server", server.Address()});
        fresh.WaitForScreen("MainMenu");
        fresh.Wait(3);
        EXPECT_TRUE(fresh.CanTap("PopUp/Card/Update/ButtonClose")) << count << " messages";
        fresh.Tap("PopUp/Card/Update/ButtonClose");
        fresh.Wait(1);
        // One tap must have closed the update for all the messages, with no second one following.
        EXPECT_FALSE(fresh.Sees("PopUp/Card/Message"));
    }
}

TEST_F(NetworkPlay, ThePushTopicIsThatOfTheSavedLanguage) {
    // Replaces the language chosen by the fixture's constructor, which is possible because the
    // game has not started yet.
    player.SkipFirstRun("_de");
    OpenMenu();
    player.Wait(0.2);
    EXPECT_EQ(player.Saved("PushStoryTopic"), "Quenby_gp_de");
}

TEST_F(NetworkPlay, ThePanelsExitKeepsThePlaceInTheStory) {
    tests::Reader reader(player);
    OpenMenu();
    reader.OpenStory();
    reader.ReadUntilChoice();
    player.Do("net off");
    player.Tap("Card/ButtonExit");
    EXPECT_GT(player.Saved("currentStoryItem"), 0);
    player.Wait(0.6);
    // A player whose game has ended throws at the next command, so the throw shows that the exit
    // button really quit.
    EXPECT_ANY_THROW(player.Wait(0)) << "the game goes on";
}

TEST_F(NetworkPlay, AFailedSaveIsToldOnce) {
    // A folder stands where the file should be saved. As it is not empty, it can be neither opened
    // for writing nor replaced by a renamed file, so the save fails.
    std::filesystem::create_directories(player.data.Path() / "Host/Config.json/in the way");
    OpenMenu();
    player.WaitUntil("the notice", [this] { return player.Sees("StorageNotice/Notice/Text"); });
    player.Wait(7);
    EXPECT_FALSE(player.Sees("StorageNotice/Notice/Text"));
}

}  // namespace
