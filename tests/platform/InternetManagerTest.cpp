#include <atomic>
#include <thread>

#include <fmt/format.h>
#include <httplib.h>

#include "engine/core/Settings.h"
#include "platform/network/InternetManager.h"
#include "support/HostTest.h"

using namespace engine;
using namespace quenby;

namespace {

/// A time source on loopback whose "date" header the test chooses; an empty one is left out.
class TimeSource {
public:
    TimeSource() {
        server.set_keep_alive_max_count(1);
        server.Get("/", [this](const httplib::Request&, httplib::Response& answer) {
            const std::string shown = *date.load();
            if (!shown.empty()) answer.set_header("date", shown);
            answer.set_content("time", "text/plain");
        });
        port = server.bind_to_any_port("127.0.0.1");
        serving = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running()) std::this_thread::yield();
    }
    ~TimeSource() { server.stop(); }

    void Say(std::string text) { date = std::make_shared<const std::string>(std::move(text)); }
    std::string Address() const { return fmt::format("http://127.0.0.1:{}/", port); }

private:
    httplib::Server server;
    std::atomic<std::shared_ptr<const std::string>> date = std::make_shared<const std::string>();
    int port = 0;
    std::jthread serving;
};

class InternetManagerTest : public tests::HostTest {
protected:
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

}  // namespace
