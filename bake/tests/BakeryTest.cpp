/*
 * Checks the bakery as a whole: what is written again, how faults are reported, how languages
 * stand in for each other, and how the cache behaves under threads and damage.
 */
#include <atomic>
#include <thread>

#include "BakeFixture.h"

namespace bake {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using BakeryTest = BakeFixture;

TEST_F(BakeryTest, BakesOnlyWhatChangedAndRemovesWhatIsGone) {
    Author("XML/a.txt", "one");
    Author("Old/b.txt", "two");
    Author("Server/config/c.json", "{}");
    EXPECT_EQ(Bake().written, 3);
    EXPECT_EQ(Bake().written, 0);

    Author("XML/a.txt", "uno");
    Discard("Old/b.txt");
    fs::remove(Output("server/config/c.json"));
    // The changed text and the deleted output are written; the removal of b.txt is not counted.
    EXPECT_EQ(Bake().written, 2);
    EXPECT_EQ(Baked("resources/XML/a.txt"), "uno");
    EXPECT_EQ(Baked("server/config/c.json"), "{}");
    EXPECT_FALSE(fs::exists(Output("resources/Old")));
}

// Each source breaks on a known line: a wrong closing tag, a stray comma, a sprite inside a
// sprite, an effect sox refuses, a bar of three beats in 4/4, a missing picture.
TEST_F(BakeryTest, FaultsNameTheirLineStopNothingElseAndComeBack) {
    Author("a.xml", "<a>\n<b>\n</a>");
    Author("b.json", "{\n\n,}");
    Author("c.svg",
           "<svg viewBox='0 0 9 9'>\n<g class='sprite' id='a'>\n\n<g class='sprite' id='b'/></g></svg>");
    Author("d.sox", "# comment\nat 0: synth 0.1 sine 440\nat 1: synth 0.1 sine 440 wobble");
    Author("e.abc", "X:1\nT:Short bar\nM:4/4\nL:1/4\nK:C\nC4 | C4 |\nC3 | C4 | C4 |\n");
    Author("Video/f.xml", "<video music='e'>\n<shot picture='none' seconds='1'/></video>");
    Author("good.txt", "fine");
    // The second run has the same sources, so it shows that a fault is reported again and not
    // taken for finished work.
    for (int run = 0; run < 2; ++run) {
        EXPECT_THAT(Bake().errors,
                    ElementsAre(HasSubstr("f.xml:2:"), HasSubstr("a.xml:3:"), HasSubstr("b.json:3:"),
                                HasSubstr("c.svg:4:"), HasSubstr("d.sox:3:"), HasSubstr("e.abc:7:")));
    }
    EXPECT_EQ(Baked("resources/good.txt"), "fine");
}

TEST_F(BakeryTest, LanguagesFallBackToTheirNearestThenToEnglish) {
    Author("XML/2/_usa/Blog_2.xml", "<english/>");
    Author("XML/2/_pt/Blog_2.xml", "<portuguese/>");
    Author("XML/2/_usa/scene_9.txt", "hello");
    BakeCleanly();
    EXPECT_EQ(Baked("resources/XML/2/_pt/Blog_2.xml"), "<portuguese/>");
    EXPECT_EQ(Baked("resources/XML/2/_br/Blog_2.xml"), "<portuguese/>");
    EXPECT_EQ(Baked("resources/XML/2/_hol/Blog_2.xml"), "<english/>");
    // Portuguese has no scene_9, so Brazilian goes one step further, to English.
    EXPECT_EQ(Baked("resources/XML/2/_br/scene_9.txt"), "hello");
}

TEST(CacheTest, MakesAResultOnceForAllWhoAskAndAgainWhenItIsDamaged) {
    const Scratch folder;
    const Digest key("test");
    std::atomic<int> made = 0;
    const auto fetch = [&] {
        const auto make = [&] {
            // The pause gives the other threads time to ask while the first is still at work.
            ++made;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
            // A line break and an empty part both have to survive being stored.
            return std::vector<Bytes>{"1\n2", ""};
        };
        EXPECT_THAT(Cache(folder.Path("cache")).FetchAll(key, make), ElementsAre("1\n2", ""));
    };
    { const std::jthread others[] = {std::jthread(fetch), std::jthread(fetch), std::jthread(fetch)}; }
    EXPECT_EQ(made, 1);

    // Cuts the stored file short, which the next fetch must notice.
    fs::resize_file(folder.Path("cache/" + key.Hex()), 6);
    fetch();
    EXPECT_EQ(made, 2);
}

}  // namespace
}  // namespace bake
