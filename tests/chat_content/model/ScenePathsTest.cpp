/*
 * Reads a path list with one chapter in two pieces and one scene listed twice.
 */
#include "chat_content/model/ScenePaths.h"
#include "support/StoryTest.h"

namespace quenby {
namespace {

using namespace testing;
using ScenePathMap = tests::StoryTest;

TEST_F(ScenePathMap, KeepsTheFileOrderAndOneChapterToAScene) {
    WriteXml("Paths.xml", R"(<paths><chapter id="3"><scene id="scene_9"/></chapter>
      <chapter id="4"><scene id="scene_5"/></chapter><chapter id="3"><scene id="scene_10"/>
      <scene id="scene_5"/></chapter></paths>)");
    ScenePaths paths;
    Parser::PopulateDic(paths);
    EXPECT_THAT(engine::Faults::Take(), ElementsAre(HasSubstr("Paths.xml:3")));
    EXPECT_THAT(Parser::FindElementsInDictionary(paths, "3"), ElementsAre("scene_9", "scene_10"));
    // Ids are compared as text, not as numbers.
    EXPECT_THAT(Parser::FindElementsInDictionary(paths, "03"), IsEmpty());
}

}  // namespace
}  // namespace quenby
