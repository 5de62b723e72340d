/*
 * Runs StoryWalk over a story of two small chapters and compares the routes it reports, turned
 * into text. Without endings the walk follows the branches saved beforehand; with them it tries
 * each ending in turn. The tests also check what story state is left afterwards.
 */
#include <fmt/format.h>

#include "story/model/StoryProgress.h"
#include "story/model/StoryState.h"
#include "support/StoryTest.h"
#include "tools/model/StoryWalk.h"

namespace quenby {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class Walks : public tests::StoryTest {
protected:
    Walks() {
        WriteStory({"1 2 3", "4 5"});
        Restart();
    }

    /// Each route as its scenes, with "(finished)" when its chapter is finished at its end, or the scene that
    /// it comes back to.
    std::vector<std::string> Walk(StoryWalk::Endings endings) {
        std::vector<std::string> routes;
        GlobalVariables::ResetStory();
        // The finished state has to be read inside this callback, while the route's own progress
        // is still set; after the walk it is forgotten.
        StoryWalk(std::move(endings), [&](const ChapterRoute& route) {
            std::string text;
            for (const auto& scene : route.scenes) text += scene->Id() + " ";
            if (route.loopsBackTo) text += "back to " + route.loopsBackTo->Id();
            if (GlobalVariables::IsFinished(route.chapter->name)) text += "(finished)";
            routes.push_back(text);
        }).Walk();
        return routes;
    }
};

TEST_F(Walks, FollowTheSavedBranchesAndStopAtALoop) {
    GlobalVariables::MoveStoryTo(0, 0);
    // The story stands at scene 1 here, so this saves the branch 1 to 3, and the route skips 2.
    // The indexes start at 0: (1, 1) below is scene 5, in the chapter numbered 2.
    GlobalVariables::SetNextScene("3");
    GlobalVariables::MoveStoryTo(1, 1);
    GlobalVariables::SetNextScene("4");
    EXPECT_THAT(Walk(nullptr), ElementsAre("1 3 ", "4 5 back to 4"));
    EXPECT_EQ(GlobalVariables::GetBranch("scene_1"), "3");
    EXPECT_EQ(GlobalVariables::Book().GetCurrentNumOfChapter(), 2);
}

TEST_F(Walks, TryEachEndingOfEachSceneAndForgetThemAfter) {
    const auto endings = [](StoryScene& scene) -> std::vector<SceneEnding> {
        // Scene 1 either leads to 2 or finishes chapter "1" and leads to 3. Scene 2 names no next
        // scene, so the walk goes on to 3, the following one.
        if (scene.nameScene == "scene_1") return {{"2", {}}, {"3", {"1"}}};
        if (scene.nameScene == "scene_2") return {{std::nullopt, {"1"}}};
        return {{}};
    };
    // The second chapter is walked after each route of the first.
    EXPECT_THAT(Walk(endings), ElementsAre("1 2 3 (finished)", "4 5 ", "1 3 (finished)", "4 5 "));
    EXPECT_FALSE(GlobalVariables::GetBranch("scene_1") || GlobalVariables::IsFinished("1"));
}

TEST_F(Walks, AStoryWithoutScenesHasNoRoutes) {
    // The constructor has already loaded five scenes, so the empty story must be written and then
    // loaded by another Restart.
    WriteStory({});
    Restart();
    EXPECT_THAT(Walk(nullptr), IsEmpty());
}

}  // namespace
}  // namespace quenby
