#include <fmt/format.h>
#include <gmock/gmock.h>

#include "support/Reader.h"

namespace tests {
namespace {

using testing::Gt;
using testing::Lt;

/// Paints each frame as the window does, over the last, and checks it against the same frame painted whole.
class Painting : public testing::Test {
protected:
    Painting() { player.SkipFirstRun(); }

    /// What the check found while `play` ran.
    Json Check(const std::function<void()>& play) {
        player.Do("paint on");
        play();
        const Json found = player.Do("paint off")["painting"];
        EXPECT_THAT(found["frames"].get<int>(), Gt(0));
        // A software device blends whole tiles of its own layout by a quicker way, which rounds a little
        // differently from the way that it takes where an area cuts a tile.
        EXPECT_LE(found["difference"].get<int>(), 4) << found;
        return found;
    }

    static float Painted(const Json& found) { return found["painted"].get<float>(); }

    Player player;
    Reader reader{player};
};

TEST_F(Painting, TheMenusLanternsArePaintedAloneAndAStillMenuDrawsNothing) {
    player.Start();
    EXPECT_THAT(Painted(Check([&] { player.Wait(6); })), Lt(0.5f));
    // The quest card's countdown goes on, out of sight.
    const Json still = Check([&] { player.Wait(3); });
    EXPECT_EQ(still["shown"], 0);
}

TEST_F(Painting, AFigureThatTalksAndBreathesLooksAsIfPaintedWhole) {
    player.Start();
    reader.OpenStory();
    reader.ReadUntilLine("Wednesday. The slow train");
    Check([&] {
        player.Tap("ButtonNext");
        player.Wait(2.5);
    });
    EXPECT_THAT(Painted(Check([&] { player.Wait(1); })), Lt(0.7f));
}

TEST_F(Painting, AMomentLooksAsIfPaintedWhole) {
    reader.PresetPosition(0, 1);
    player.Start();
    reader.OpenStory();
    reader.ReadUntilLine("The gull takes off");
    Check([&] { player.Wait(3); });
}

TEST_F(Painting, AChatScrollingLooksAsIfPaintedWhole) {
    std::string chat, lines;
    for (int n = 1; n <= 30; ++n) {
        chat +=
            fmt::format(R"({}{{"actor": "{}", "text": {}}})", n > 1 ? "," : "", n % 3 ? "Mirsel" : "Me", n);
        lines += fmt::format("Message {}\n", n);
    }
    player.files.Write("XML/1/JSON/scene_5.json", R"({"chat": [)" + chat + "]}");
    player.files.Write("XML/1/_usa/scene_5.txt", lines);
    player.data.Write("scene_5.json", R"({"answers": [], "messagesCount": 29})");
    reader.PresetPosition(0, 4);
    player.Start();
    reader.OpenStory();
    player.WaitForScreen("ChatApp");
    player.Wait(1.3);
    Check([&] {
        for (int drag = 0; drag < 2; ++drag) player.Do("drag 900 400 900 1500");
        player.Wait(1);
        player.Tap("ButtonNext");
        player.Wait(1);
    });
}

}  // namespace
}  // namespace tests
