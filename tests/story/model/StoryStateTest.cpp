/*
 * Checks the state that outlives a restart: profile, chapter statuses and quest progress. Tests
 * change it through the story's own functions, restart and read it back; the last one covers a
 * plain text helper.
 */
#include "menus/model/Quest.h"
#include "story/model/PlayerProfile.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryProgress.h"
#include "story/model/StoryState.h"
#include "story/model/StoryText.h"
#include "support/StoryTest.h"

namespace quenby {
namespace {

using namespace testing;
using namespace GlobalVariables;
using StoryState = tests::StoryTest;

TEST_F(StoryState, TheProfileStartsWithDefaultsAndSurvivesARestart) {
    WriteStory({"1"});
    // The story has one chapter, so the restart meets a finished chapter that the book does not
    // hold.
    SetFinished("4");
    Restart();
    EXPECT_THAT((std::vector{strMyName, strDogName, strBlogName, strMyChlothes, strWeponBowOnMe}),
                ElementsAre("Player", "Windrake", "Windrake", "SchoolUniform", "On"));
    EXPECT_EQ(SaveManager::GetInt("currentAnswer"), -1);
    EXPECT_TRUE(ShowStartLanguage());
    StoreMyName("Živa");
    EXPECT_FALSE(StoreMyName(""));
    Restart();
    EXPECT_EQ(strMyName, "Živa");
    EXPECT_FALSE(ShowStartLanguage());
}

TEST_F(StoryState, FinishedChaptersUnlockTheirSuccessorsOnlyWhenTheStoryGrows) {
    WriteStory({"1", "2"});
    Restart();
    SetFinished("2");
    SetFinished("1");
    Restart();
    EXPECT_EQ(Book().listChapter[1]->state, ChapterStatus::Lock);
    // Growing from two chapters to four frees the successors of 1 and 2, at indexes 1 and 2; the
    // others stay at -1. The last finished chapter is 2 although 1 was finished after it, so the
    // highest number counts.
    WriteStory({"1", "2", "3", "4"});
    Restart();
    EXPECT_THAT(
        (std::vector{GetChapterStatus(0), GetChapterStatus(1), GetChapterStatus(2), GetChapterStatus(3)}),
        ElementsAre(-1, 0, 0, -1));
    EXPECT_EQ(GetLastFinishedChapter(), 2);
}

TEST_F(StoryState, AChapterStatusNeverMovesBack) {
    WriteStory({"1", "2", "3"});
    Restart();
    for (const int index : {0, 1}) Book().SetChapterUnlock(Book().listChapter[index]);
    // Indexes -1 and 3 lie outside the book and must do no harm. Chapter 1 is already unlocked and
    // keeps that; only chapter 2 becomes free to unlock.
    for (const int index : {-1, 1, 2, 3}) Book().SetChapterFreeToUnlock(index);
    Restart();
    EXPECT_EQ(Book().listChapter[0]->state, ChapterStatus::Lock);
    EXPECT_EQ(Book().listChapter[1]->state, ChapterStatus::Unlock);
    EXPECT_EQ(Book().listChapter[2]->state, ChapterStatus::FreeToUnlock);
}

TEST_F(StoryState, QuestStepsStopAtTheGoal) {
    currentQuest = std::make_shared<Quest>(Quest{.goal = 2});
    for (int step = 0; step < 3; ++step) AddQuestScore();
    EXPECT_EQ(currentQuest->currentProgress, 2);
    EXPECT_EQ(SaveManager::GetInt("QuestProgress"), 2);
    // The quest is shared by the whole program and would otherwise reach later tests.
    currentQuest.reset();
}

TEST(StoryText, UpToThreeLeadingStopsMoveToTheEnd) {
    // Each pair is copied because the function changes its text in place. An exclamation mark
    // counts as a stop but returns as a dot, and of four dots the fourth stays in front.
    for (auto [text, moved] :
         {std::pair<std::string, std::string>{"!..a", "a..."}, {"....a", ".a..."}, {"a!", "a!"}, {"", ""}}) {
        SetTackaForArabian(text);
        EXPECT_EQ(text, moved);
    }
}

}  // namespace
}  // namespace quenby
