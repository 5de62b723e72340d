#include "support/GameplayTest.h"
#include "tools/content/Test.h"

namespace tests {
namespace {

using ContentCheck = GameplayTest;

TEST_F(ContentCheck, AMissingFileIsNamedAndFailsTheCheck) {
    LoadScreen(R"(<object name="Test"><Test><chapters name="Chapter1" stage="Stages/1"/>
      <chapters name="Chapter2" stage="Stages/Lost"/></Test></object>)");
    const auto checker = engine::FindComponent<quenby::Test>();
    const quenby::Test::Languages written{"_usa"}, unwritten{"_usa", "_xx"};
    EXPECT_TRUE(checker->CheckActorsIntegrationForChapter(1, written));
    EXPECT_FALSE(checker->CheckActorsIntegrationForChapter(1, unwritten));
    EXPECT_FALSE(checker->CheckMomentIntegrationForChapter(1, unwritten));
    EXPECT_TRUE(WasLogged("_xx/scene_1.xml"));
    EXPECT_FALSE(checker->CheckActorsIntegrationForChapter(2, written));
    EXPECT_TRUE(WasLogged("Stages/Lost"));
}

}  // namespace
}  // namespace tests
