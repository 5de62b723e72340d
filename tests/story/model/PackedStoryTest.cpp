/*
 * Reads the real story from the resources folder next to the program and checks it as data. One
 * test parses the scenes and allows only known messages in the log; the other follows speakers,
 * branch targets and paths to see that they exist.
 */
#include <algorithm>

#include "chat_content/model/ChatFile.h"
#include "chat_content/model/ScenePaths.h"
#include "engine/core/Resources.h"
#include "story/model/SceneFile.h"
#include "story/model/StoryIndexFile.h"
#include "story/model/StoryPaths.h"
#include "story/model/StoryState.h"
#include "support/StoryTest.h"
#include "tools/model/StoryScanners.h"

namespace quenby {
namespace {

using namespace testing;
using namespace GlobalVariables;

/// The story that ships with the game.
class PackedStory : public tests::StoryTest {
protected:
    PackedStory() {
        engine::Resources::Configure({engine::ProgramFolder() / "resources"}, projectName);
        storyBook = std::make_shared<StoryBook>();
        Parser::ReadXMLBook();
    }

    // Blog entries are left out, as the tests treat what they get as ordinary or chat scenes.
    static std::vector<std::shared_ptr<StoryScene>> Scenes() {
        std::vector<std::shared_ptr<StoryScene>> scenes;
        for (const auto& chapter : Book().listChapter) {
            std::ranges::remove_copy_if(chapter->listStoryScene, std::back_inserter(scenes),
                                        &StoryScene::IsBlog);
        }
        return scenes;
    }
};

TEST_F(PackedStory, EverySceneReadsWithoutComplaint) {
    // Without chapters the loops would check nothing and still pass.
    ASSERT_GT(Book().numberOfStoryChapter, 0);
    // Drops what reading the book logged, so the check at the end covers the scenes alone.
    log.lines.clear();
    for (const auto& scene : Scenes()) {
        SCOPED_TRACE(scene->nameScene);
        // Chat scenes have a loader of their own and fill no listStoryItems here.
        if (IsChatScene(scene->nameChapter, scene->nameScene)) {
            ChatScript::Load(scene->nameChapter, scene->nameScene);
            continue;
        }
        Parser::ReadXMLScene(*scene);
        EXPECT_THAT(scene->listStoryItems, Not(IsEmpty()));
    }
    EXPECT_THAT(log.lines,
                Each(AnyOf(StartsWith("Action bez parametara"), StartsWith("Preskacemo THE END"))));
    EXPECT_TRUE(Parser::ReadTestActor());
}

TEST_F(PackedStory, SpeakersBranchesAndPathsNameThingsThatExist) {
    ScenePaths paths;
    Parser::PopulateDic(paths);
    for (const auto& scene : Scenes()) {
        SCOPED_TRACE(scene->nameScene);
        EXPECT_THAT(Parser::FindElementsInDictionary(paths, scene->nameChapter), Contains(scene->nameScene));
        for (const std::string& actor : Parser::ReadSceneActors(*scene, "_usa")) {
            EXPECT_TRUE(actor == "Empty" || Book().GetActorData(actor)) << actor;
        }
        for (const std::string& action : Parser::GetNextActionsInScene(scene->nameScene)) {
            // Check names no scene; it is the value that makes the rules look at earlier branches.
            // For other actions the first parameter is the number of the target scene.
            if (action == "Check") continue;
            EXPECT_NE(Book().GetChapterForScene("scene_" + ActionStory(action).Parameter(0)), "") << action;
        }
    }
}

}  // namespace
}  // namespace quenby
