#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/net/Http.h"
#include "engine/render/Picture.h"
#include "host/EventLog.h"
#include "host/Json.h"
#include "support/HostTest.h"
#include "support/LogCapture.h"

using namespace engine;

namespace {

class DesktopHostTest : public tests::HostTest {
protected:
    void Call(std::string_view method, const HostArguments& arguments) {
        desktop->GetActivity().Call(method, arguments);
    }
    // The request is handed back after 0.1 s of play whether it succeeded or not, so callers can
    // inspect a failure as well as a body.
    std::shared_ptr<HttpRequest> Get(const std::string& path) {
        const auto request = Http::Get(server.Address() + path);
        Play(0.1);
        return request;
    }
};

TEST_F(DesktopHostTest, TheServerGivesItsOwnFilesAndItsTime) {
    DateTime::SetClock([] { return DateTime::FromUtc({2030, 1, 1}); });
    served.Write("Assets/file", "content");
    // The server's clock runs an hour ahead of the replaced one, hence 01:00:00 in the header.
    // Even the answer for a file that does not exist carries the date.
    server.AdvanceClock(3600);
    EXPECT_EQ(Get("Assets/file")->Body(), "content");
    EXPECT_EQ(Get("missing")->Header("date"), "Tue, 01 Jan 2030 01:00:00 GMT");

    // The secret lies outside the served folder. The first request climbs out with an encoded
    // "../" and the second names the absolute path, and neither may succeed.
    const std::filesystem::path secret = files.Write("secret", "secret");
    EXPECT_FALSE(Get("%2e%2e%2f" + files.Path().filename().string() + "/secret")->Succeeded());
    EXPECT_FALSE(Get(secret.string())->Succeeded());

    // An unreachable server gives no date either, so callers cannot read the time from a failed
    // request.
    server.SetReachable(false);
    EXPECT_FALSE(Get("Assets/file")->Succeeded());
    EXPECT_FALSE(Get("Assets/file")->Header("date"));
}

TEST_F(DesktopHostTest, NotificationsAreReplacedCancelledAndKeptAcrossRuns) {
    DateTime now = DateTime::FromUtc({2030, 1, 1});
    DateTime::SetClock([&now] { return now; });
    const tests::LogCapture log;
    Start();
    // The arguments are the text, the delay in seconds and the id. Reusing id 1 replaces the first
    // notification, so only "due" is left under it.
    Call("sendNotification", {"replaced", 100, 1});
    Call("sendNotification", {"due", 200, 1});
    Call("sendNotification", {"cancelled", 100, 2});
    Call("cancelNotification", {2});
    Call("sendNotification", {"missed", 10, 3});
    Call("sendNotification", {"later", 900, 4});

    // The second run begins at 50 s, after "missed" came due at 10 s, and that one is not shown
    // late. At 250 s "due" has passed its 200 s, while "later" still waits for 900 s.
    now = now.AddSeconds(50);
    Start();
    now = now.AddSeconds(200);
    Play(0.2);
    std::vector<std::string> shown = log.lines;
    std::erase_if(shown, [](const std::string& line) { return !line.starts_with("Notification: "); });
    EXPECT_THAT(shown, testing::ElementsAre("Notification: due"));
}

TEST_F(DesktopHostTest, DamagedFilesOfTheHostAreSurvived) {
    // The first content is cut-off JSON. The second parses but holds values of the wrong kinds,
    // including a null under "push", the very key asked for below.
    for (const char* content : {"[", R"({"1": [], "x": 2, "push": null})"}) {
        for (const std::string name : {"Config", "Ids", "Notifications"})
            data.Write("Host/" + name + ".json", content);
        Start();
        EXPECT_EQ(host::InstallationId("push").size(), 32u);
    }
}

TEST_F(DesktopHostTest, OnlyPicturesOfTheDataFolderReachAnAlbum) {
    Start();
    const std::string png = Picture(2, 2).EncodePng();
    const std::string inside = data.Write("a.png", png), outside = files.Write("b.png", png);
    const std::string text = data.Write("c.png", "text");
    // The first three fail for the file: outside the data folder, not a picture, no path. The
    // others fail for the album name, which may not be a parent, an absolute path or empty.
    const std::pair<std::string, std::string> refused[]{{outside, "Album"}, {text, "Album"},  {"", "Album"},
                                                        {inside, ".."},     {inside, "/tmp"}, {inside, ""}};
    for (const auto& [file, album] : refused)
        EXPECT_ANY_THROW(Call("SaveToSD", {file, album})) << file << album;
    Call("SaveToSD", {inside, "Album"});
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "Pictures/Album/a.png"));
}

TEST_F(DesktopHostTest, AnAlbumCopyIsWrittenThroughNoLinkAndReplacesNone) {
    namespace fs = std::filesystem;
    Start();
    const std::string png = Picture(2, 2).EncodePng(), inside = data.Write("a.png", png);
    const tests::TempFolder outside;
    const fs::path pictures = data.Path() / "Pictures";
    fs::create_directories(pictures / "Album");
    // The link occupies the name the copy would take. The copy must get the next free name,
    // a-2.png, and leave the link in place.
    fs::create_symlink(outside.Path() / "a.png", pictures / "Album/a.png");
    Call("SaveToSD", {inside, "Album"});
    EXPECT_TRUE(fs::is_symlink(pictures / "Album/a.png"));
    EXPECT_EQ(ReadFile(pictures / "Album/a-2.png"), png);

    fs::create_symlink(outside.Path(), pictures / "Linked");
    EXPECT_ANY_THROW(Call("SaveToSD", {inside, "Linked"}));
    // remove_all deletes the link itself without following it, so the outside folder survives for
    // the last check. Here the whole Pictures folder becomes a link, one level above the album
    // tried before.
    fs::remove_all(pictures);
    fs::create_symlink(outside.Path(), pictures);
    EXPECT_ANY_THROW(Call("SaveToSD", {inside, "Album"}));
    // One check covers the three attempts, since a write through a link would have left a file
    // here.
    EXPECT_TRUE(fs::is_empty(outside.Path()));
}

TEST_F(DesktopHostTest, TheEventLogDropsItsOldestWholeLines) {
    // The filling has to exceed the log's limit in total, which 400 events of 1000 bytes are meant
    // to do. The byte 0xff is not valid UTF-8, so the lines must also stay readable as JSON with
    // such input.
    for (int event = 0; event < 400; ++event) {
        host::EventLog::Append("test", std::to_string(event), {{"filling", std::string(1000, '\xff')}});
    }
    EXPECT_LE(Events().size(), host::EventLog::mostBytes);
    const std::vector<std::string> lines = Split(Trim(Events()), '\n');
    // A first line that parses as an object shows that the log was cut between lines and not
    // inside one.
    EXPECT_TRUE(host::ParseJson(lines.front()).is_object());
    EXPECT_EQ(host::ParseJson(lines.back())["event"], "399");
}

TEST_F(DesktopHostTest, TheEventLogWritesThroughNoLinkPlantedInItsPlace) {
    const tests::TempFolder outside;
    const std::filesystem::path target = outside.Write("target", "kept");
    std::filesystem::create_directories(data.Path() / "Host");
    // The link stands where the log belongs and points at a file with known content, which would
    // change if the append followed it.
    std::filesystem::create_symlink(target, data.Path() / host::EventLog::fileName);
    host::EventLog::Append("test", "event");
    EXPECT_EQ(ReadFile(target), "kept");
}

TEST(DesktopTest, OnlyWebAndMailLinksAreOpened) {
    EXPECT_EQ(host::SafeLink("https://quenby.example/a?b=1"), "https://quenby.example/a?b=1");
    // The space and the line break are percent-encoded, so the result is a single line without
    // blanks.
    EXPECT_EQ(host::SafeLink("mailto:a@quenby.example?subject=a b\n"),
              "mailto:a@quenby.example?subject=a%20b%0A");
    // Besides other schemes this refuses a bare path, something that reads as a command-line
    // option, and an https link behind a leading space.
    for (const char* link : {"", "file:///etc/passwd", "/bin/sh", "--help", "javascript:a()", " https://a"}) {
        EXPECT_FALSE(host::SafeLink(link)) << link;
    }
}

}  // namespace
