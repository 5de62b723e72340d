/*
 * Checks that voices are offered, downloaded, cached and heard on the right lines, and that a
 * failed download still leads into the chapter. To know what is heard, a test records the loudness
 * of the mix and compares its course with that of each clip in the scene's package. Local servers
 * stand in for the content server when a test needs cut, missing, stalled or encrypted answers.
 * The usual order is to preset a position and the voice setting, start, press play, sit through
 * the download and listen.
 */
#include <atomic>
#include <cmath>
#include <numeric>
#include <thread>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <httplib.h>

#include "engine/audio/ClipDecoder.h"
#include "engine/core/Resources.h"
#include "engine/core/Xml.h"
#include "engine/net/Package.h"
#include "support/Nginx.h"
#include "support/Reader.h"
#include "support/SmallDisk.h"

namespace tests {
namespace {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using Levels = std::vector<double>;

// Loudness is measured in steps of a sixtieth of a second; this has to match the steps of the
// levels that `listen` returns.
constexpr int framesPerSecond = 60;
// 90 steps at 60 a second compare the first one and a half seconds of a clip.
constexpr int framesCompared = 90;

std::filesystem::path ServerFolder() {
    return engine::ProgramFolder() / "server";
}

std::filesystem::path ChapterFolder(int chapter) {
    return ServerFolder() / fmt::format("Assets/Android/Chapter_{}", chapter);
}

long PackagesOf(int chapter) {
    // Counts the entries of the folder, where each package is one entry, so expected counters
    // follow the content instead of being fixed here.
    return std::ranges::distance(std::filesystem::directory_iterator(ChapterFolder(chapter)));
}

/// The download screen's counter at its end, when all but `failed` of the chapter's packages came.
std::string Counter(int chapter, int failed = 0) {
    // With 8 packages and 2 failed this gives "6 / 8": the total still includes the failed ones.
    return fmt::format("{} / {}", PackagesOf(chapter) - failed, PackagesOf(chapter));
}

struct Item {
    /// The position in the scene, and the number in the clips' names, which counts responses too.
    int index = 0, number = 0;
    engine::XmlElement xml;
};

/// The first item of that type, with two or more of those children, in a scene of the third chapter.
Item FindItem(std::string_view scene, std::string_view type, std::string_view children) {
    const std::filesystem::path file =
        engine::ProgramFolder() / fmt::format("resources/XML/3/_usa/{}.xml", scene);
    // value() throws if the scene can't be read, which fails the test at once instead of searching
    // an empty document.
    const engine::XmlElement root = engine::ParseXml(engine::ReadFile(file).value(), file.string());
    int index = 0, number = 0;
    for (const engine::XmlElement* item : root.Children("storyItem")) {
        if (item->Attribute("type") == type && item->Children(children).size() >= 2)
            return {index, number, *item};
        ++index;
        // An item takes one number for itself and one for each response inside it. After a plain
        // line and a choice with three responses, the next item has index 2 but number 1 + 4 = 5.
        number += 1 + static_cast<int>(item->Children("storyItem").size());
    }
    // Reached when the story no longer has such an item; throwing keeps a test from running at a
    // wrong position.
    throw std::runtime_error(fmt::format("{} has no such {}", scene, type));
}

/// The loudness of each of a sound's first frames.
Levels Outline(const std::string& bytes) {
    engine::ClipDecoder decoder(bytes);
    Levels levels(framesCompared);
    // Here i counts the clip's own samples. At 48000 a second, 72000 are read and 800 fall into
    // each level, sample 800 being the first of level 1.
    for (std::int64_t i = 0; i < std::int64_t{framesCompared} * decoder.SampleRate() / framesPerSecond; ++i) {
        // Sums squares of one channel. They are not divided by their number, since Likeness
        // ignores overall loudness.
        levels[i * framesPerSecond / decoder.SampleRate()] += std::pow(decoder.Frame(i).x, 2);
    }
    for (double& level : levels) level = std::sqrt(level);
    return levels;
}

/// From 0 to 1: how closely the outline is found anywhere in what was heard.
double Likeness(const Levels& outline, const Levels& heard) {
    const auto dot = [](auto a, auto b) { return std::inner_product(a, a + framesCompared, b, 0.0); };
    double best = 0;
    // Slides a window as long as the outline over the recording, because the clip may start at any
    // moment after the tap. A recording shorter than the window yields 0.
    for (auto part = heard.begin(); heard.end() - part >= framesCompared; ++part) {
        // Dividing by both lengths makes the result independent of volume: the same clip at half
        // loudness still gives 1. A silent window has scale 0 and is skipped, which avoids a
        // division by zero.
        const double scale = std::sqrt(dot(part, part) * dot(outline.begin(), outline.begin()));
        if (scale > 0) best = std::max(best, dot(part, outline.begin()) / scale);
    }
    return best;
}

/// Only voices are audible.
class VoiceOver : public testing::Test {
protected:
    VoiceOver() {
        player.SkipFirstRun();
        player.Preset("MusicOn", 0);
        player.Preset("SoundOn", 0);
    }

    /// By 0-based indexes; that chapter is the last open one.
    void PresetPosition(int chapter, int scene, int item) {
        // The saved names count from 1 while the argument counts from 0, so chapter 2 marks
        // chapters 1 and 2 as finished and leaves the third as the last open one.
        for (int index = 1; index <= chapter; ++index) {
            player.Preset(fmt::format("Finished_{}", index), "End");
            player.Preset(fmt::format("ChapterStatus_{}", index), 0);
        }
        reader.PresetPosition(chapter, scene, item);
    }

    /// Closes the notice that there is no connection, should it be in the way.
    void Reach(std::string_view control) {
        // The condition itself closes the notice whenever it appears, then reports whether the
        // control can be tapped, so a late notice doesn't block the wait.
        player.WaitUntil(control, [&] {
            if (player.CanTap("NoInternetPanel(Clone)/Card/ButtonClose")) player.Back();
            return player.CanTap(control);
        });
    }

    // The main menu's button leads to a second one that starts the chapter; either may be covered
    // by the notice, hence Reach before each tap.
    void PressPlay() {
        for (const char* control : {"PlayBtn", "ButtonPlay"}) {
            Reach(control);
            player.Tap(control);
        }
    }

    /// Answers the counter as it stood last.
    std::string SitThroughDownload() {
        player.WaitForScreen("DownloadScene");
        std::string counter;
        player.WaitUntil(
            "the chapter",
            [&] {
                // The screen is asked first, because the counter belongs to the download screen
                // and can't be read once that has gone.
                if (player.Screen() != "DownloadScene") return true;
                // Empty texts are passed over, so the last number shown is kept when the screen
                // changes.
                if (const std::string shown = player.Text("Counter"); !shown.empty()) counter = shown;
                // The failure may be visible only briefly, so one sighting is remembered for the
                // rest of the test.
                toldOfFailure |= player.Sees("Failure");
                return false;
            },
            120);
        EXPECT_EQ(player.Screen(), "Gameplay");
        return counter;
    }

    /// Taps, and answers which clip of that scene of the third chapter is then in the mix.
    std::string HearAfter(std::string_view control, const std::string& scene) {
        // Reads the clips from the server's folder, not from the game's cache, so a wrong or
        // damaged cached package can't vouch for itself.
        return HearAfter(control, engine::Package(ChapterFolder(3) / scene, scene));
    }
    // Listening begins right after the tap, so the new line's clip should start within the
    // recording. Answers the name of the best match, "silence", or "something else".
    std::string HearAfter(std::string_view control, const engine::Package& package, double seconds = 3) {
        player.Tap(control);
        const Levels heard = player.Do(fmt::format("listen {}", seconds))["levels"];
        if (std::ranges::max(heard) < 1e-4) return "silence";
        // A clip has to beat 0.95 to be named. Pairs are compared by likeness first: 0.97 replaces
        // this entry, while 0.80 leaves "something else" standing.
        std::pair<double, std::string> best{0.95, "something else"};
        for (const std::string& clip : package.EntryNames()) {
            best = std::max(best, {Likeness(Outline(*package.Bytes(clip)), heard), clip});
        }
        return best.second;
    }

    /// From the first line of `dialogue` to its second.
    std::string HearSecondLine() {
        // Waits until the first line is complete, as a tap before that would finish the line
        // instead of moving on.
        Reach("ButtonNext");
        reader.ReadUntil("a whole line",
                         [this] { return !reader.Line().empty() && !player.CanTap("ButtonEOL"); });
        // Gives the first line's own voice time to end, so that it isn't taken for the second.
        player.Wait(6);
        return HearAfter("ButtonNext", "scene_24");
    }

    Player player;
    Reader reader{player};
    // Declared before `secondLine`, whose value is built from this item's number; members are
    // initialised in this order.
    const Item dialogue = FindItem("scene_24", "StoryLine", "line");
    // Clips are named by item number and line, both from 0, so -1 is the second line.
    const std::string secondLine = fmt::format("{}-1", dialogue.number);
    bool toldOfFailure = false;
};

TEST_F(VoiceOver, IsDownloadedOnceAndHeardOnTheRightLines) {
    PresetPosition(2, 0, dialogue.index);
    player.Start();
    PressPlay();
    player.Tap("VoiceOverPrompt/Card/ButtonYes");
    EXPECT_EQ(SitThroughDownload(), Counter(3));
    EXPECT_FALSE(toldOfFailure);
    EXPECT_EQ(HearSecondLine(), secondLine);
    player.Quit();

    // A response in a variant scene, with the server out of reach.
    const Item choice = FindItem("scene_25a", "Choices", "storyItem");
    PresetPosition(2, 1, choice.index);
    player.Start();
    player.Do("net off");
    PressPlay();
    Reach("ButtonNext");
    reader.ReadUntilChoice();
    player.Wait(6);
    EXPECT_THAT(player.Log(), Not(Contains("Krece download korutina")));
    // The choice has its own number, and its responses take the next ones. For a choice numbered
    // 5, Answer_0 is 6 and Answer_1 is 7, whose first line is "7-0".
    EXPECT_EQ(HearAfter("Answer_1", "scene_25a"), fmt::format("{}-0", choice.number + 2));
    player.Quit();

    // One cached package is spoiled between two runs. The counter must then read "1 / 1": the
    // damaged one is fetched again and the intact ones are not.
    player.data.Write("PackageCache/scene_27.1.zip", "damaged");
    player.Start();
    PressPlay();
    EXPECT_EQ(SitThroughDownload(), "1 / 1");
}

TEST_F(VoiceOver, EveryLineOfASceneWhoseActionsMoveTheCursorPlaysItsOwnClip) {
    // The third item of the first chapter's third scene, where the mirror line opens the editor and the
    // story resumes at the next line. Its voices are packed with the game.
    const engine::Package package(engine::ProgramFolder() / "resources/Packed/scene_3", "scene_3");
    reader.PresetPosition(0, 2, 2);
    // Voices are switched on beforehand, so no prompt comes in the way.
    player.Preset("VoiceOverEnabled", 1);
    player.Start();
    reader.OpenStory();
    player.WaitForScreen("Gameplay");
    std::vector<std::string> heard;
    // One control for each step. The third is the editor's ButtonOk, since the mirror line has led
    // there by then.
    for (const char* control :
         {"ButtonNext", "ButtonNext", "ButtonOk", "ButtonNext", "ButtonNext", "ButtonNext"}) {
        Reach(control);
        // The editor shows no line to wait for, so the wait for a whole line applies to the story
        // screen alone.
        if (player.Screen() == "Gameplay") {
            reader.ReadUntil("a whole line",
                             [this] { return !reader.Line().empty() && !player.CanTap("ButtonEOL"); });
        }
        heard.push_back(HearAfter(control, package, 5));
    }
    // The first line, 2-0, plays before the first tap and isn't recorded. A clip repeated or
    // skipped around the editor would shift the names after it.
    EXPECT_THAT(heard, testing::ElementsAre("2-1", "2-2", "2-3", "2-4", "2-5", "2-6"));
}

TEST_F(VoiceOver, RefusingStartsTheChapterInSilenceAndIsRemembered) {
    PresetPosition(2, 0, dialogue.index);
    player.Start();
    PressPlay();
    player.Tap("VoiceOverPrompt/Card/ButtonNo");
    EXPECT_EQ(HearSecondLine(), "silence");
    player.Start();
    PressPlay();
    // The second start must go straight into the chapter; a prompt asking again would hold this
    // wait up.
    player.WaitForScreen("Gameplay");
    EXPECT_FALSE(std::filesystem::exists(player.data.Path() / "PackageCache"));
}

TEST_F(VoiceOver, IsOfferedByTheEndMenuBeforeTheSecondChapter) {
    // The last scene of the first chapter, so the end menu is near.
    PresetPosition(0, 5, 0);
    player.Start();
    reader.OpenStory();
    reader.ReadUntilScreen("EndMenu");
    player.Wait(1.5);
    EXPECT_THAT(player.Texts(), Contains("Carry on with voices?"));
    player.Tap("VoiceOverPrompt/Card/ButtonYes");
    player.Wait(1);
    EXPECT_FALSE(player.Sees("VoiceOverPrompt/Card/ButtonYes"));
    player.Quit();
    EXPECT_EQ(player.Saved("VoiceOverEnabled"), 1);
}

TEST_F(VoiceOver, ACutConnectionAndAMissingPackageStillLeadIntoTheChapter) {
    PresetPosition(2, 0, dialogue.index);
    httplib::Server server;
    // Allows one request per connection, so that the one cut below doesn't take others down with
    // it.
    server.set_keep_alive_max_count(1);
    server.set_mount_point("/", ServerFolder());
    server.set_pre_routing_handler([](const httplib::Request& request, httplib::Response& answer) {
        if (request.path.ends_with("scene_24")) {
            // Promises 100,000 bytes, sends two and returns false, which makes the server break
            // the connection in the middle of the package.
            answer.set_content_provider(100'000, "application/zip", [](auto, auto, httplib::DataSink& sink) {
                sink.write("PK", 2);
                return false;
            });
        } else if (request.path.ends_with("scene_27")) {
            answer.status = 404;
        } else {
            // Other requests go on to the mounted folder and are answered normally.
            return httplib::Server::HandlerResponse::Unhandled;
        }
        return httplib::Server::HandlerResponse::Handled;
    });
    // Binding comes before the thread and the game start, as the port chosen by the system is
    // needed for the address.
    const int port = server.bind_to_any_port("127.0.0.1");
    // The thread is declared after the server and so is destroyed first. Its destructor requests a
    // stop, the callback stops the server, listen_after_bind returns and the thread can be joined.
    std::jthread serving([&server](std::stop_token token) {
        const std::stop_callback stop(token, [&server] { server.stop(); });
        server.listen_after_bind();
    });
    while (!server.is_running()) std::this_thread::yield();

    player.Preset("VoiceOverEnabled", 1);
    player.Start({"--server", fmt::format("http://127.0.0.1:{}", port)});
    PressPlay();
    // Two packages fail, the cut one and the missing one; the others must still arrive.
    EXPECT_EQ(SitThroughDownload(), Counter(3, 2));
    EXPECT_TRUE(toldOfFailure);
    EXPECT_EQ(HearSecondLine(), "silence");
    // The part received before the cut must not stay in the cache, where a later visit could take
    // it for a package.
    EXPECT_FALSE(std::filesystem::exists(player.data.Path() / "PackageCache/scene_24.1.zip"));
}

TEST_F(VoiceOver, AFullDiskIsToldAsSuchAndStillLeadsIntoTheChapter) {
    if (!SmallDisk::CanMount()) GTEST_SKIP() << "mounting a small disk needs root";
    PresetPosition(2, 0, dialogue.index);
    player.Preset("VoiceOverEnabled", 1);
    // The small disk is mounted at the cache folder alone, so the save and the other files still
    // have room.
    const SmallDisk disk(player.data.Path() / "PackageCache");
    disk.Fill();
    player.Start();
    PressPlay();
    player.WaitUntil(
        "the failure", [&] { return player.Sees("Failure"); }, 120);
    EXPECT_THAT(player.Text("Failure"), HasSubstr("free some space"));
    SitThroughDownload();
}

// How a package request is treated: held without an answer, sent a byte at a time, or the latter
// for the first request only.
enum class Hostility { NeverAnswers, Trickles, TricklesTheFirst };

/// Serves the content server's files, but meets each request for a package with hostility, until it is
/// dropped; or only the first such request.
class HostileServer {
public:
    explicit HostileServer(Hostility how) {
        // A request that is never answered occupies its worker until the server stops. Sixteen
        // workers leave room for the requests that follow when the game gives up on one.
        server.new_task_queue = [] { return new httplib::ThreadPool(16); };
        server.set_mount_point("/", ServerFolder());
        server.set_pre_routing_handler(
            [this, how](const httplib::Request& request, httplib::Response& answer) {
                // The order matters: the path is tested first, so only package requests are
                // counted. In the TricklesTheFirst mode the first raises the count to 1 and is
                // trickled, and from the second on they are served normally.
                if (!request.path.starts_with("/Assets/Android/Chapter_") ||
                    (++asked > 1 && how == Hostility::TricklesTheFirst))
                    return httplib::Server::HandlerResponse::Unhandled;
                if (how == Hostility::NeverAnswers) {
                    while (!stopping) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                } else {
                    // The last function runs when the transfer ends. That counts as dropped only
                    // if the server isn't stopping, so its own shutdown is not mistaken for the
                    // game leaving.
                    answer.set_content_provider(
                        100'000, "application/zip",
                        [this](auto, auto, httplib::DataSink& sink) {
                            std::this_thread::sleep_for(std::chrono::milliseconds(100));
                            // One byte each tenth of a second would need 10,000 seconds for the
                            // promised 100,000, so data keeps coming but the package never
                            // completes.
                            return !stopping && sink.write("P", 1);
                        },
                        [this](bool) { isDropped = !stopping; });
                }
                return httplib::Server::HandlerResponse::Handled;
            });
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::jthread([this](std::stop_token token) {
            const std::stop_callback stop(token, [this] { server.stop(); });
            server.listen_after_bind();
        });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Runs before the members are destroyed, so held and trickling requests see the flag and
    // return. Without it the join of the serving thread would wait for them for ever.
    ~HostileServer() { stopping = true; }

    std::string Address() const { return fmt::format("http://127.0.0.1:{}", port); }
    int PackagesAsked() const { return asked; }
    /// Whether the game has closed a trickling answer's connection, or does so within a second of real time.
    bool IsDropped() const {
        for (int wait = 0; wait < 50 && !isDropped; ++wait)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        return isDropped;
    }

private:
    // Written by one thread and read by others: the server's workers and the test, hence atomic.
    std::atomic<bool> stopping = false, isDropped = false;
    std::atomic<int> asked = 0;
    httplib::Server server;
    int port;
    // Last, so that it is destroyed and joined first, while the server and the flags it uses still
    // exist.
    std::jthread serving;
};

class StalledVoiceOver : public VoiceOver, public testing::WithParamInterface<Hostility> {};

TEST_P(StalledVoiceOver, GivesUpInTimeAndTheChapterStartsWithoutIt) {
    // The game's bound on the whole download, and a little for its notice of the failure.
    constexpr double mostSeconds = 45 + 10;
    const HostileServer server(GetParam());
    PresetPosition(2, 0, dialogue.index);
    player.Preset("VoiceOverEnabled", 1);
    player.Start({"--server", server.Address()});
    PressPlay();
    player.WaitForScreen("DownloadScene");
    double waited = 0;
    // Watches in half-second steps for the failure text as well as the end of the screen. If the
    // limit is reached first, the check of the screen below fails.
    for (; player.Screen() == "DownloadScene" && waited < mostSeconds; waited += 0.5) {
        toldOfFailure |= player.Sees("Failure");
        player.Wait(0.5);
    }
    EXPECT_EQ(player.Screen(), "Gameplay");
    EXPECT_TRUE(toldOfFailure);
    // A package that stands still gives way to the next.
    if (GetParam() == Hostility::NeverAnswers) {
        // Equality shows two things: the game went on to every package, and it asked for none of
        // them twice.
        EXPECT_EQ(server.PackagesAsked(), PackagesOf(3));
    }
    EXPECT_EQ(HearSecondLine(), "silence");
}

// The third manner is left out because it lets the download succeed; the test below uses it.
INSTANTIATE_TEST_SUITE_P(, StalledVoiceOver, testing::Values(Hostility::NeverAnswers, Hostility::Trickles),
                         [](const auto& info) {
                             return info.param == Hostility::NeverAnswers ? "NeverAnswers" : "Trickles";
                         });

TEST_F(VoiceOver, LeavingTheDownloadEndsItAndTheNextVisitFetchesAtOnce) {
    const HostileServer server(Hostility::TricklesTheFirst);
    PresetPosition(2, 0, dialogue.index);
    player.Preset("VoiceOverEnabled", 1);
    player.Start({"--server", server.Address()});
    PressPlay();
    player.WaitForScreen("DownloadScene");
    player.WaitUntil("the first package", [&] { return server.PackagesAsked() == 1; });
    // Lets the first package trickle for a while, so that leaving interrupts a transfer under way.
    player.Wait(1);
    player.Back();
    player.WaitForScreen("MainMenu");
    player.Wait(0.1);
    // Going back must close the connection itself, not merely hide the screen while the download
    // runs on.
    EXPECT_TRUE(server.IsDropped());

    PressPlay();
    player.WaitForScreen("DownloadScene");
    player.WaitUntil(
        "the next package", [&] { return server.PackagesAsked() == 2; }, 2);
    // The full count includes the package that was interrupted, so it must have been fetched anew.
    EXPECT_EQ(SitThroughDownload(), Counter(3));
    EXPECT_FALSE(toldOfFailure);
    EXPECT_EQ(HearSecondLine(), secondLine);
}

TEST_F(VoiceOver, AChatSceneHasNoPackageAndThatIsNoFailure) {
    PresetPosition(1, 1, 0);
    player.Preset("VoiceOverEnabled", 1);
    player.Start();
    PressPlay();
    // The total counts the packages that exist on the server. If the game counted the chat scene
    // too, its total would be greater than this one.
    EXPECT_EQ(SitThroughDownload(), Counter(2));
    EXPECT_FALSE(toldOfFailure);
    EXPECT_THAT(player.Log(), Not(Contains(testing::StartsWith("Error: "))));
}

TEST_F(VoiceOver, ComesFromNginxOverHttpsOnlyWhenItsCertificateIsTrusted) {
    PresetPosition(2, 0, dialogue.index);
    const Nginx nginx(ServerFolder());
    player.Preset("VoiceOverEnabled", 1);
    player.Start({"--server", nginx.Address()});
    PressPlay();
    // The first run doesn't know the server's certificate, so none of the packages may arrive.
    EXPECT_THAT(SitThroughDownload(), testing::StartsWith("0 / "));
    EXPECT_THAT(player.Log(),
                Contains(testing::AllOf(testing::StartsWith("Error: "), HasSubstr("certificate"))));
    // An empty access log shows that the game gave up during the handshake, before sending a
    // request.
    EXPECT_EQ(nginx.AccessLog(), "");

    // The second run differs only in these settings, which name the server's certificate as an
    // authority, so the success below is due to that trust.
    const auto settings =
        player.files.Write("trust.json", Json{{"trustedAuthorities", nginx.Certificate()}}.dump());
    player.Start({"--server", nginx.Address(), "--settings", settings});
    PressPlay();
    EXPECT_EQ(SitThroughDownload(), Counter(3));
    // Proves that the package came from this server by a real request, and not from a cache left
    // by the first run.
    EXPECT_THAT(nginx.AccessLog(), HasSubstr("GET /Assets/Android/Chapter_3/scene_24 HTTP/1.1\" 200"));
    EXPECT_EQ(HearSecondLine(), secondLine);
}

}  // namespace
}  // namespace tests
