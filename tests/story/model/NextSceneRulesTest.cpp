/*
 * Checks how saved branches steer the story: which scene follows the current one, and where a
 * chapter starts. Cases write a small story, store branches as saved values and ask the book for a
 * position, so a wrong rule shows up as a wrong number. The log is checked too, because a branch
 * that leads to no scene has to be reported.
 */
#include "engine/core/Strings.h"
#include "story/model/NextSceneRules.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryProgress.h"
#include "story/model/StoryState.h"
#include "support/StoryTest.h"

namespace quenby {
namespace {

using namespace testing;
using namespace GlobalVariables;

class SceneRules : public tests::StoryTest {
protected:
    /// Makes "24=25a 79a=80b" the only saved branches.
    static void Decide(const std::string& branches) {
        // Clearing first keeps the branches of one case out of the next. "24=25a 79a=80b" then
        // stores 25a under NextScene_scene_24 and 80b under NextScene_scene_79a.
        SaveManager::DeleteAll();
        for (const auto branch : engine::Words(branches)) {
            const auto sides = engine::Split(branch, '=');
            SaveManager::SetString("NextScene_scene_" + sides[0], sides[1]);
        }
    }
};

TEST_F(SceneRules, TheNextSceneFollowsTheBranchesTaken) {
    // The chapter written below has four scenes at positions 0 to 3, so 4 is the position past the
    // last. With 24=25a the answer is 3, where 25a stands, and results above 4 cannot come from
    // finding a name in this chapter.
    constexpr int chapterEnds = 4;
    const std::tuple<std::string, std::string, int> cases[] = {
        {"24", "", 2},
        {"24", "24=25a", 3},
        {"24", "24=99", chapterEnds},
        {"30", "30=Check 24=25a", 8},
        {"30", "30=Check 24=other", 9},
        {"30", "30=Check", chapterEnds},
        {"48", "48=Check1 24=25a", 2},
        {"48", "48=Check2 24=25b", 5},
        {"122-0", "122-0=Check 24=25b 79a=80a 79b=80b", 11},
        {"122-1", "122-1=Check 24=25a 79a=80a", 10},
        {"143", "143=Check2", 10},
        {"144", "144=Check 143=Check1 138=CheckShivano", 11},
        {"144", "144=Check 143=Check2 138=CheckShivano", 13},
        {"144", "144=Check 138=CheckTemaru", 12},
        {"144", "144=Check 138=other", 14},
        {"165", "165=Check 138=139", 13},
        {"138", "138=CheckTemaru 24=25b 79b=80b", 17},
        {"138", "138=CheckShivano 24=25a 79a=80a", 16},
        // A rule that fails leaves its probe to the later blocks and to the search by name.
        {"82", "82=Check 24=25a", 3},
        {"144", "144=Check 143=CheckTemaru 24=25a 79a=80a", 15},
    };
    for (const auto& [scene, branches, next] : cases) {
        WriteStory({"0 " + scene + " 2 25a"});
        Restart();
        Book().SetCurrentScene(1);
        Decide(branches);
        EXPECT_EQ(GetNextScene(), next) << branches;
    }
}

TEST_F(SceneRules, KnowTheValuesThatTheyRead) {
    EXPECT_TRUE(IsReadByRules("scene_6", "7b"));
    EXPECT_TRUE(IsReadByRules("scene_79b", "80a"));
    EXPECT_TRUE(IsReadByRules("scene_30", "Check"));
    // Scene and value count together: 25a is a branch of scene_24, so it is unknown for scene_6.
    EXPECT_FALSE(IsReadByRules("scene_6", "25a"));
    EXPECT_FALSE(IsReadByRules("scene_24", "25c"));
}

TEST_F(SceneRules, ABranchToNoSceneIsLoggedWhereItWasWritten) {
    WriteStory({"1 2 3"});
    Restart();
    // The name holds the letter O, not a zero, so it matches no scene and the result is 3, the end
    // of a three-scene chapter.
    SetNextScene("2O1", {"XML/1/_usa/scene_1.xml", 7});
    EXPECT_EQ(GetNextScene(), 3);
    EXPECT_THAT(log.lines,
                Contains("GlobalVariables: GetNextScene: Nije nasao scenu (XML/1/_usa/scene_1.xml:7)"));

    // A branch saved in an earlier run, or by a chat, has no place.
    Decide("1=2O2");
    EXPECT_EQ(GetNextScene(), 3);
    EXPECT_THAT(log.lines, Contains("GlobalVariables: GetNextScene: Nije nasao scenu"));
}

TEST_F(SceneRules, AChapterStartsWhereEarlierBranchesLead) {
    // Enough chapters for case 24, and five scenes in each, so that start 4 exists.
    WriteStory(std::vector<std::string>(24, "a b c d e"));
    Restart();
    const std::tuple<int, std::string, int> cases[] = {
        {2, "6=7c", 3},
        {2, "6=other", 0},
        {3, "6=7c", 0},
        {9, "24=25b", 1},
        {9, "24=other", 0},
        {12, "70=71-1", 1},
        {13, "24=25a 79a=80b", 1},
        {13, "24=25a 79b=80b", 0},
        {14, "24=25b 79b=80b", 2},
        {21, "24=25b 79b=80a 138=CheckShivano", 1},
        {21, "24=25a 79a=80b 138=CheckTemaru", 2},
        {21, "24=25a 79a=80a 138=other", 4},
        {21, "138=other", 0},
        {24, "138=other", 2},
    };
    for (const auto& [chapter, branches, start] : cases) {
        Decide(branches);
        // The cases count chapters from 1 and the book from 0. The scene goes back to 0 each time,
        // or the start found for the previous case would remain.
        Book().SetCurrentChapter(chapter - 1);
        Book().SetCurrentScene(0);
        Book().GetCurrentScene();
        EXPECT_EQ(Book().GetCurrentNumOfScene(), start) << chapter << ": " << branches;
    }
}

}  // namespace
}  // namespace quenby
