#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Strings.h"
#include "support/Reader.h"

namespace tests {
namespace {

using testing::Gt;
using testing::Lt;

/// The software driver paints some tiles of its own layout by a quicker way than the rest, and which ones
/// depends on where the painted areas fall; the two ways round otherwise, so that the same frame painted in
/// part and whole differed by up to 5 steps of a channel, and by none once the driver was told to keep to its
/// other way. The games started while this lives keep to it, so that a difference found is the painting's
/// own. Other devices take no notice of the setting.
class OneWayOfRounding {
public:
    OneWayOfRounding()
        : before(std::getenv(name) ? std::optional<std::string>(std::getenv(name)) : std::nullopt) {
        setenv(name, "no_rast_linear", 1);
    }
    ~OneWayOfRounding() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    static constexpr const char* name = "LP_PERF";
    std::optional<std::string> before;
};

/// Painted in part, a frame has the pixels of painting it whole, within a step: so kept to one way, the
/// driver still paints a few pixels of the same triangles a step apart from one frame to the next. Where its
/// front was laid from its own layer, which holds each pixel in 8 bits before it is laid over the backdrop,
/// within 4.
void ExpectWithinRounding(const Json& found) {
    EXPECT_LE(found["unlayered"]["difference"].get<int>(), 1) << found;
    EXPECT_LE(found["difference"].get<int>(), 4) << found;
}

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
        ExpectWithinRounding(found);
        return found;
    }

    static float Painted(const Json& found) { return found["painted"].get<float>(); }

    OneWayOfRounding rounding;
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

/// A stretch of the story, from the line before to a while after the next, taking that answer to each choice
/// on the way there: where the front is laid over a moving backdrop from its own layer with light added under
/// it, or where the long check met its largest difference.
struct Stretch {
    std::string name;
    int chapter, scene;
    std::string lineBefore;
    double seconds;
    int answer = 0;
};

void PrintTo(const Stretch& stretch, std::ostream* out) {
    *out << stretch.name;
}

class PaintedStretch : public Painting, public testing::WithParamInterface<Stretch> {};

TEST_P(PaintedStretch, LooksAsIfPaintedWhole) {
    const Stretch& stretch = GetParam();
    for (int chapter = 1; chapter <= stretch.chapter; ++chapter)
        player.Preset(fmt::format("Finished_{}", chapter), "End");
    reader.PresetPosition(stretch.chapter, stretch.scene);
    reader.choose = [&](const auto& answers) { return std::min<int>(stretch.answer, answers.size() - 1); };
    player.Start();
    reader.OpenStory();
    reader.ReadUntilLine(stretch.lineBefore);
    Check([&] {
        player.Wait(2);
        player.Tap("ButtonNext");
        player.Wait(stretch.seconds);
    });
}

INSTANTIATE_TEST_SUITE_P(
    , PaintedStretch,
    testing::Values(Stretch{"TheAtticLampAtTheFirstChangeOfSpeaker", 0, 5, "Wren's room is at the top", 2.2},
                    Stretch{"TheCameraMovingToTheCaptain", 1, 8, "I have a key, Captain.", 2.2},
                    Stretch{"TheFireworksRising", 2, 4, "No. No, no. Not for another", 3},
                    Stretch{"AFigureAtTheStallBesideTheStatue", 1, 3, "Archer, this way", 3, 1}),
    [](const auto& info) { return info.param.name; });

/// The first words of a line, on one line of its own, cut between letters.
std::string Opening(const std::string& line) {
    std::size_t end = std::min<std::size_t>(line.size(), 60);
    while (end < line.size() && (line[end] & 0xC0) == 0x80) --end;
    std::string opening = line.substr(0, end);
    std::ranges::replace(opening, '\n', ' ');
    return opening;
}

/// The long check: the story read through, every frame painted as the window does and compared. Reads a route
/// for each answer that QUENBY_PAINTED_ROUTES lists, such as "0 1 2" (the three enter every scene), always
/// taking that answer; none by default.
TEST(PaintedStory, LooksAsIfPaintedWholeInEveryFrame) {
    const char* routes = std::getenv("QUENBY_PAINTED_ROUTES");
    if (!routes) GTEST_SKIP() << "QUENBY_PAINTED_ROUTES lists the answers of the routes to read";
    OneWayOfRounding rounding;
    int frames = 0, largest = 0;
    for (const std::string_view word : engine::Words(routes)) {
        const int answer = engine::ParseInt(word);
        SCOPED_TRACE(fmt::format("always answer {}", answer));
        Player player;
        Reader reader{player};
        player.SkipFirstRun();
        reader.choose = [answer](const auto& answers) { return std::min<int>(answer, answers.size() - 1); };
        // Long enough for each line's moment and the camera's moves to play out.
        const char* pause = std::getenv("QUENBY_PAINTED_PAUSE");
        const double seconds = pause ? engine::ParseFloat(pause) : 2;
        reader.onLine = [&](const std::string& line) {
            player.Do("paint at " + Opening(line));
            player.Wait(seconds);
        };
        player.Start();
        const char* folder = std::getenv("QUENBY_PAINTED_WORST");
        player.Do(fmt::format("paint on {}", folder ? fmt::format("{}/{}", folder, answer) : ""));
        reader.OpenStory();
        reader.ReadEveryChapter([&] {
            player.WaitUntil(
                "the chapter", [&] { return player.Screen() == "Gameplay"; }, 120);
            reader.ReadUntilScreen("EndMenu");
            player.Wait(1);
        });
        const Json found = player.Do("paint off")["painting"];
        ExpectWithinRounding(found);
        frames += found["frames"].get<int>();
        largest = std::max(largest, found["difference"].get<int>());
        std::cout << fmt::format("Answering {}: {}\n", answer, found.dump()) << std::flush;
    }
    std::cout << fmt::format("Frames compared: {}; the largest difference: {} levels\n", frames, largest);
}

}  // namespace
}  // namespace tests
