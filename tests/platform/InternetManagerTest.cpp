/*
 * Checks how the trusted time is taken from the Date header of a web answer. A small HTTP server
 * on loopback plays the time source, and the settings must point the manager at it before Start.
 * The tests then change the header, play a little over five seconds so that the manager asks
 * again, and compare its time and its log lines.
 */
#include <atomic>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/core/Settings.h"
#include "platform/network/InternetManager.h"
#include "support/HostTest.h"
#include "support/LogCapture.h"

using namespace engine;
using namespace quenby;

namespace {

/// A time source on loopback whose "date" header the test chooses; an empty one is left out.
class TimeSource {
public:
    TimeSource() {
        // Closes each connection after one answer, so that no idle one holds up the server when it
        // stops.
        server.set_keep_alive_max_count(1);
        server.Get("/", [this](const httplib::Request&, httplib::Response& answer) {
            // Copied while the loaded pointer keeps the text alive, because Say may replace it
            // from the test's thread during a request.
            const std::string shown = *date.load();
            if (!shown.empty()) answer.set_header("date", shown);
            answer.set_content("time", "text/plain");
        });
        // Binding before the thread starts makes the port known to Address and lets the system
        // pick a free one.
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    // Without the stop, listening would not end and joining the thread would block.
    ~TimeSource() { server.stop(); }

    void Say(std::string text) { date = std::make_shared<const std::string>(std::move(text)); }
    std::string Address() const { return fmt::format("http://127.0.0.1:{}/", port); }

private:
    httplib::Server server;
    std::atomic<std::shared_ptr<const std::string>> date = std::make_shared<const std::string>();
    int port = 0;
    // Declared last and so destroyed first: the thread is joined while the server and the date it
    // uses still exist.
    std::jthread serving;
};

class InternetManagerTest : public tests::HostTest {
protected:
    // The settings are global, so they are loaded afresh instead of leaving the address of a
    // server that is gone.
    ~InternetManagerTest() override { Settings::Load(); }

    TimeSource source;
};

TEST_F(InternetManagerTest, OnlyAReadableDateMovesTheTrustedTime) {
    Settings::Load(files.Write("time.json", fmt::format(R"({{"timeSource": "{}"}})", source.Address())));
    source.Say("Tue, 01 Jan 2030 01:00:00 GMT");
    Start();
    const InternetManager& internet = *InternetManager::instance;
    ASSERT_TRUE(internet.ValidDate());
    const DateTime first = internet.serverTime;
    EXPECT_EQ(first, DateTime::FromUtc({2030, 1, 1, 1}));

    // No date, a wrong form, an hour of 25 and a stray byte: each leaves the last good time in
    // place, and still valid.
    for (const char* unreadable : {"", "Tuesday, 1 January 2030", "Tue, 01 Jan 2030 25:00:00 GMT", "\xff"}) {
        source.Say(unreadable);
        Play(5.2);
        EXPECT_EQ(internet.serverTime, first) << unreadable;
        EXPECT_TRUE(internet.ValidDate());
    }
    source.Say("Wed, 02 Jan 2030 01:00:00 GMT");
    Play(5.2);
    EXPECT_EQ(internet.serverTime, DateTime::FromUtc({2030, 1, 2, 1}));
}

TEST_F(InternetManagerTest, EveryFormOfTheDateIsReadAndEachChangeIsLoggedOnce) {
    Settings::Load(files.Write("time.json", fmt::format(R"({{"timeSource": "{}"}})", source.Address())));
    const tests::LogCapture log;
    const auto said = [&log] {
        std::vector<std::string> lines;
        std::ranges::copy_if(log.lines, std::back_inserter(lines),
                             [](std::string_view line) { return line.starts_with("The trusted time"); });
        return lines;
    };
    source.Say("Tue Jan  1 01:00:00 2030 UTC");
    Start();
    const InternetManager& internet = *InternetManager::instance;
    EXPECT_FALSE(internet.ValidDate());
    // Three forms of an HTTP date are readable: the usual one, the older one with a two-digit
    // year, and the one of asctime, which must not end in a zone. An entry without a time is
    // checked through the log alone.
    const struct {
        const char* date;
        std::optional<DateTime> time;
    } answers[]{
        {"Tue Jan  1 01:00:00 2030 UTC", {}},
        {"Tuesday, 01-Jan-30 02:00:00 GMT", DateTime::FromUtc({2030, 1, 1, 2})},
        {"Tue Jan  1 03:00:00 2030", DateTime::FromUtc({2030, 1, 1, 3})},
        {"Tue, 01 Jan 2030 04:00:00 GMT\x1b[2J", {}},
        {"Tue, 01 Jan 2030 04:00:05 GMT\x1b[2J", {}},
        {"", {}},
        {"Tue, 01 Jan 2030 05:00:00 GMT", DateTime::FromUtc({2030, 1, 1, 5})},
    };
    for (const auto& [date, time] : answers) {
        source.Say(date);
        Play(5.2);
        if (time) {
            EXPECT_EQ(internet.serverTime, *time) << date;
        }
    }
    // A line appears when the state or the reason changes, not for each answer. The date of 03:00
    // adds none after that of 02:00, and the second unreadable date differs only in its text, so
    // it is silent too. A missing header is a new reason and is logged. The escape character comes
    // out as \x1b, so it cannot act on a terminal.
    EXPECT_THAT(
        said(),
        testing::ElementsAre(
            R"(The trusted time cannot be taken: its Date cannot be read: "Tue Jan  1 01:00:00 2030 UTC")",
            "The trusted time is taken: 2030-01-01T02:00:00Z",
            R"(The trusted time is lost: its Date cannot be read: "Tue, 01 Jan 2030 04:00:00 GMT\x1b[2J")",
            "The trusted time is lost: the answer (HTTP 200) has no Date",
            "The trusted time is taken: 2030-01-01T05:00:00Z"));
}

}  // namespace
