/*
 * Feeds small StoryBook.xml files to the reader and looks at the chapters, actors and names that
 * result. The first test combines the file with saved chapter statuses; the second puts one faulty
 * element after a good chapter and expects a single fault while the good chapter stays.
 */
#include "localisation_sound/model/ChosenLanguage.h"
#include "story/model/StoryProgress.h"
#include "story/model/StoryState.h"
#include "story/model/StoryText.h"
#include "support/StoryTest.h"

namespace quenby {
namespace {

using namespace testing;
using namespace GlobalVariables;
using StoryIndex = tests::StoryTest;

TEST_F(StoryIndex, ReadsChaptersAndActorsUnderTheSavedStatus) {
    WriteXml("StoryBook.xml", R"(<book>
      <actor name="Ann" texture="ann" isSkeletal="2" isTextOnMe="1">
        <emotion name="Smile"><layer name="Mouth"/><layer name="Eyes"/></emotion><lang langauge="_eng">Annie</lang>
      </actor>
      <chapter name="1" state="Lock"><nameLanguages><lang langauge="_usa">One</lang></nameLanguages>
        <scene name="scene_1"/><scene name="scene_2"/></chapter>
      <chapter name="2" state="End"><nameLanguages/><scene name="scene_3"/></chapter>
      <chapter name="More" state="Promotion"><nameLanguages/><linkgp url="g"/><linkios url="i"/></chapter>
    </book>)");
    // Saved before the restart, because the book combines file and saved status while loading.
    // Chapter 0 turns from Lock to Unlock, but chapter 2 stays a Promotion.
    SetChapterStatus(0, ChapterStatus::Unlock);
    SetChapterStatus(2, ChapterStatus::Unlock);
    Restart();

    const auto& chapters = Book().listChapter;
    ASSERT_EQ(chapters.size(), 3u);
    // Three chapters are listed, yet the End and Promotion ones do not count as story chapters.
    EXPECT_EQ(Book().numberOfStoryChapter, 1);
    EXPECT_EQ(chapters[0]->state, ChapterStatus::Unlock);
    EXPECT_EQ(chapters[0]->dicNameLanguages.at("_usa"), "One");
    EXPECT_TRUE(chapters[0]->listStoryScene[0]->isFirst);
    // Only the first scene of the whole book is marked, not the first of each chapter.
    EXPECT_FALSE(chapters[0]->listStoryScene[1]->isFirst || chapters[1]->listStoryScene[0]->isFirst);
    EXPECT_EQ(chapters[2]->state, ChapterStatus::Promotion);
    EXPECT_EQ(chapters[2]->linkgp, "g");

    const auto ann = Book().GetActorData("Ann");
    // A flag is true for 1; the 2 given for isSkeletal reads as false.
    EXPECT_TRUE(ann->isTextOnMe && !ann->isSkeletal);
    EXPECT_THAT(ann->dicEmoParameter.at("Smile"), ElementsAre("Mouth", "Eyes"));
    chosenLanguage = "_eng";
    EXPECT_EQ(GetActorName("Ann"), "Annie");
    EXPECT_EQ(GetActorName("Me"), "Player");
    EXPECT_EQ(GetActorName("Nobody"), "");
}

TEST_F(StoryIndex, AnAuthoringErrorNamesItsLineAndKeepsWhatCameBefore) {
    // In order: a chapter without scenes, a name that is no number, missing nameLanguages, a flag
    // that is no number, and an emotion given twice.
    for (const std::string bad : {
             "<chapter name='2' state='Lock'><nameLanguages/></chapter>",
             "<chapter name='two' state='Lock'><nameLanguages/><scene name='scene_2'/></chapter>",
             "<chapter name='2' state='Lock'><scene name='scene_2'/></chapter>",
             "<actor name='A' texture='a' isSkeletal='yes' isTextOnMe='0'/>",
             "<actor name='A' texture='a' isSkeletal='0' isTextOnMe='0'><emotion name='X'/><emotion "
             "name='X'/></actor>",
         }) {
        WriteXml("StoryBook.xml",
                 "<b><chapter name='1' state='Lock'><nameLanguages/><scene name='scene_1'/></chapter>\n" +
                     bad + "</b>");
        Restart();
        EXPECT_THAT(engine::Faults::Take(), ElementsAre(HasSubstr("StoryBook.xml:2"))) << bad;
        EXPECT_EQ(Book().listChapter.size(), 1u);
        EXPECT_EQ(Book().numberOfStoryChapter, 1);
        EXPECT_THAT(Book().dicActorsData, IsEmpty());
    }
}

}  // namespace
}  // namespace quenby
