/*
 * Checks when a new daily quest comes and what a faulty catalogue leads to. Each test writes
 * Quests.xml, then calls EstablishQuest with a local time of its choice; the result tells whether
 * a new quest came, and the global currentQuest holds the quest itself.
 */
#include "localisation_sound/model/ChosenLanguage.h"
#include "menus/model/Quest.h"
#include "menus/model/QuestDay.h"
#include "story/model/SaveManager.h"
#include "support/StoryTest.h"

using namespace quenby;
using GlobalVariables::currentQuest;

namespace {

class QuestDay : public tests::StoryTest {
protected:
    ~QuestDay() override { currentQuest.reset(); }

    static bool Establish(int day, int hour) {
        // The month keeps its default, so day and hour alone put the calls in order.
        return EstablishQuest(engine::DateTime::FromLocal({.year = 2030, .day = day, .hour = hour}));
    }
};

TEST_F(QuestDay, OnlyALaterDayClearsTheProgressAndTheClaim) {
    WriteXml("Quests.xml",
             R"(<quests><quest id="0"><title lang="_usa">Look</title><title lang="_de">Schau</title>
        <content lang="_usa">Twice</content><type>7</type><goal>2</goal><reward>5</reward></quest></quests>)");
    chosenLanguage = "_de";
    ASSERT_TRUE(Establish(10, 0));
    EXPECT_EQ(currentQuest->title, "Schau");
    // The content has no German text, so the _usa one is used.
    EXPECT_EQ(currentQuest->description, "Twice");
    EXPECT_EQ(currentQuest->type, QuestType::BasicRate);
    // Three steps against a goal of 2: the progress stops at 2.
    for (int step = 0; step < 3; ++step) GlobalVariables::AddQuestScore();
    SaveManager::SetInt("QuestClaimedToday", 1);

    // An earlier day takes the quest as its own, and the day after it brings the next.
    for (const int day : {10, 9, 9}) {
        EXPECT_FALSE(Establish(day, 23));
        EXPECT_EQ(currentQuest->currentProgress, 2);
        EXPECT_TRUE(currentQuest->claimed);
    }
    EXPECT_TRUE(Establish(10, 0));
    // An hour later on the same day brings nothing new, since the date decides and not the time
    // passed.
    EXPECT_FALSE(Establish(10, 1));
    EXPECT_EQ(currentQuest->currentProgress, 0);
    EXPECT_FALSE(currentQuest->claimed);
}

TEST_F(QuestDay, ABadCatalogueGivesNoQuestAndNamesThePlace) {
    WriteXml("Quests.xml", "<quests><quest id='0'>\n<goal>four</goal></quest></quests>");
    Establish(1, 12);
    EXPECT_FALSE(currentQuest);
    // The goal that is no number stands on the second line of the text, hence the 2.
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Quests.xml:2")));
}

}  // namespace
