/*
 * Tests the content check at two levels. The first test calls the checker component inside a
 * loaded screen and reads the log; the second runs the separate check program on a folder with one
 * planted mistake, and compares its exit code and its printed line.
 */
#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "support/GameplayTest.h"
#include "support/Process.h"
#include "tools/content/Test.h"

namespace tests {
namespace {

using ContentCheck = GameplayTest;

TEST_F(ContentCheck, AMissingFileIsNamedAndFailsTheCheck) {
    LoadScreen(R"(<object name="Test"><Test><chapters name="Chapter1" stage="Stages/1"/>
      <chapters name="Chapter2" stage="Stages/Lost"/></Test></object>)");
    const auto checker = engine::FindComponent<quenby::Test>();
    // The same chapter passes with the first list and fails with the second, because _xx asks for
    // files that are not there.
    const quenby::Test::Languages written{"_usa"}, unwritten{"_usa", "_xx"};
    EXPECT_TRUE(checker->CheckActorsIntegrationForChapter(1, written));
    EXPECT_FALSE(checker->CheckActorsIntegrationForChapter(1, unwritten));
    EXPECT_FALSE(checker->CheckMomentIntegrationForChapter(1, unwritten));
    EXPECT_TRUE(WasLogged("_xx/scene_1.xml"));
    // Chapter 2 fails even with the good language list, since its stage file is missing.
    EXPECT_FALSE(checker->CheckActorsIntegrationForChapter(2, written));
    EXPECT_TRUE(WasLogged("Stages/Lost"));
}

/// As a writer runs it: over a folder of their own files, laid out like the game's resources.
TEST(ContentCheckProgram, NamesTheOneMistakeOfAWritersFolderAndFails) {
    TempFolder mine;
    const std::string scene = "XML/1/_usa/scene_2.xml";
    const std::string text = engine::ReadFile(engine::ProgramFolder() / "resources" / scene).value();
    const auto at = text.find("SoundOn_JumpWater");
    ASSERT_NE(at, std::string::npos);
    const int line = 1 + static_cast<int>(std::count(text.begin(), text.begin() + at, '\n'));
    // The changed scene is the one file in the folder, and the program must still report this
    // mistake alone.
    mine.Write(scene, engine::ReplaceAll(text, "SoundOn_JumpWater", "SoundOn_JumpWaters"));

    Process check({(engine::ProgramFolder() / "quenby-check").string(), "--resources", mine.Path().string()});
    std::vector<std::string> lines;
    while (const auto printed = check.ReadLine()) lines.push_back(*printed);
    EXPECT_EQ(check.Finish(), 1);
    // Stops the test here on a wrong count, because lines[0] below needs an entry.
    ASSERT_EQ(lines.size(), 1u) << fmt::format("{}", fmt::join(lines, "\n"));
    EXPECT_THAT(lines[0], testing::StartsWith(fmt::format("{}:{}: SoundOn_JumpWaters:", scene, line)));
}

}  // namespace
}  // namespace tests
