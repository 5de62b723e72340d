/*
 * Moves the reading position through a small story written to disk and checks the line, the item
 * numbers and the saved progress at each point. A position is five numbers, which ResumeAt saves
 * before it restarts the story and Where reads back from the book. Most tests resume somewhere,
 * take a step or spoil the input, and compare the two. Files that are wrong or absent are covered
 * too, with the log line that must name the place of the mistake.
 */
#include <array>

#include "story/model/GeneralGlobalVariables.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryProgress.h"
#include "story/model/StoryState.h"
#include "support/StoryTest.h"

namespace quenby {
namespace {

using namespace testing;
using namespace GlobalVariables;

/// Chapter, scene, item, answer and line.
using Position = std::array<int, 5>;

class Cursor : public tests::StoryTest {
protected:
    Cursor() {
        // Chapter 0 has scene_1 alone, and chapter 1 has scene_2 and scene_3, so chapter 2 is one
        // past the end. All three scenes get the same text.
        WriteStory({"1", "2 3"});
        // "TheEnd" in the middle is not kept as an item. The list is therefore opening, question
        // and "Later" with indexes 0 to 2, although the question is the third item of the file.
        for (const char* file : {"1/_usa/scene_1.xml", "2/_usa/scene_2.xml", "2/_usa/scene_3.xml"}) {
            WriteXml(file, R"(<scene>
  <storyItem type="StoryLine"><line actor="Me" emotion="Smile" action="SetTitle_3_1#">Hi <b>you</b>!</line></storyItem>
  <storyItem type="TheEnd"/>
  <storyItem type="ChoicesQuest">
    <question actor="Ann" emotion="Shy">Tea?</question>
    <storyItem index="0"><line actor="Me" emotion="Joy">Please</line></storyItem>
    <storyItem index="1"><line actor="Me" emotion="Sad">No</line><line actor="Me" emotion="Sad">Sorry</line></storyItem>
    <answer idResponse="0">Yes</answer>
    <answer idResponse="1" action="NextScene_3">No</answer>
    <answer idResponse="7">Lost</answer>
  </storyItem>
  <storyItem type="Narator"><line actor="Narator" emotion="Neutral">Later</line></storyItem>
</scene>)");
        }
    }

    void ResumeAt(Position position) const {
        // The iterator walks in step with the keys, so their order has to match the order of
        // Position.
        auto value = position.begin();
        for (const char* key :
             {"currentChapter", "currentScene", "currentStoryItem", "currentAnswer", "currentLine"}) {
            SaveManager::SetInt(key, *value++);
        }
        // The numbers must be saved before the restart, which makes the book start from them.
        SaveManager::Save();
        Restart();
        Book().ReadCurrentScene();
    }

    // Gives the numbers in the order in which ResumeAt takes them, so a saved and a resumed
    // position can be compared directly.
    static Position Where() {
        return {Book().GetCurrentNumOfChapter(), Book().GetCurrentNumOfScene(),
                Book().GetCurrentNumOfStoryItem(), Book().GetCurrentAnswerIndex(),
                Book().GetCurrentNumOfLine()};
    }
};

TEST_F(Cursor, WalksThroughAChoiceWithTheItemNumbersOfTheFile) {
    ResumeAt({0, 0, 0, -1, 0});
    StoryBook& book = Book();
    const auto opening = book.GetCurrentLine();
    EXPECT_EQ(opening->textLine, "Hi you!");
    EXPECT_EQ(opening->emotion, ActorEmotion::Smile);
    // One action is written but three are expected: SetTitle, an empty one after the closing "#",
    // and one added on reading that carries scene 1 and item 0.
    ASSERT_EQ(opening->actions.size(), 3u);
    EXPECT_THAT(opening->actions[0].listParameter, ElementsAre("3", "1"));
    EXPECT_EQ(opening->actions[1].function, "");
    EXPECT_THAT(opening->actions[2], FieldsAre("AnalitcStoryItem", ElementsAre("1", "0"), _));
    EXPECT_FALSE(book.GetNextLine());

    book.GetNextStoryItem();
    EXPECT_EQ(book.GetCurrentType(), StoryItemType::ChoicesQuest);
    EXPECT_THAT(book.GetCurrentLine()->actions, IsEmpty());
    book.GenerateRealStoryItemNum("Tea?");
    // The real number counts what the list leaves out: the opening is 0, "TheEnd" 1 and the
    // question 2, while the question's index in the list is 1.
    EXPECT_EQ(book.GetRealNumberOfStoryItem(), 2);
    EXPECT_FALSE(book.GetNextLine());

    // SetAnswer returns the actions of the chosen answer and moves the cursor into its response,
    // where the type becomes Response.
    EXPECT_EQ(book.SetAnswer(1).at(0).function, "NextScene");
    EXPECT_EQ(book.GetCurrentType(), StoryItemType::Response);
    EXPECT_EQ(book.GetCurrentLine()->textLine, "No");
    book.GenerateRealStoryItemNum("Sorry");
    // The responses inside the question are numbered too, 3 for "Please" and 4 for the one that
    // holds "Sorry".
    EXPECT_EQ(book.GetRealNumberOfStoryItem(), 4);

    // The offset is added with the next step: 4 + 3 = 7. The step after it finds no item, yet
    // still counts on to 8 and reports the type TheEnd.
    book.offset = 3;
    book.GetNextStoryItem();
    EXPECT_EQ(book.GetCurrentLine()->textLine, "Later");
    EXPECT_EQ(book.GetRealNumberOfStoryItem(), 7);
    EXPECT_FALSE(book.GetNextStoryItem());
    EXPECT_EQ(book.GetRealNumberOfStoryItem(), 8);
    EXPECT_EQ(book.GetCurrentType(), StoryItemType::TheEnd);
    // The texts of answers can be looked up as well; "Yes" comes right after the two responses and
    // gets 5.
    book.GenerateRealStoryItemNum("Yes");
    EXPECT_EQ(book.GetRealNumberOfStoryItem(), 5);
}

TEST_F(Cursor, PeeksAtTheNextLineWithoutMoving) {
    // An empty text where no line can be told: after a question, and after the scene's last line.
    const std::pair<Position, std::string_view> cases[] = {
        {{0, 0, 0, -1, 0}, "Tea?"}, {{0, 0, 1, -1, 0}, ""}, {{0, 0, 1, 1, 0}, "Sorry"},
        {{0, 0, 1, 1, 1}, "Later"}, {{0, 0, 2, -1, 0}, ""},
    };
    for (const auto& [position, next] : cases) {
        ResumeAt({position[0], position[1], position[2], -1, 0});
        // An answer of -1 means that the cursor is outside a response. The answer has to be set
        // before the line, because the line number counts within the response.
        if (position[3] >= 0) Book().SetAnswer(position[3]);
        Book().SetCurrentLine(position[4]);
        const auto peeked = Book().PeekNextLine();
        EXPECT_EQ(peeked ? peeked->textLine : "", next)
            << "at item " << position[2] << ", line " << position[4];
        // Peeking must leave all five numbers as they were, also where it looks out of a response
        // into the next item.
        EXPECT_EQ(Where(), position);
    }
}

TEST_F(Cursor, AnAnswerThatLeadsNowherePlaysAnEmptyResponse) {
    ResumeAt({0, 0, 1, -1, 0});
    EXPECT_THAT(log.lines,
                Contains(AllOf(StartsWith("Ne postoji responese: 7"), HasSubstr("scene_1.xml:10"))));
    // Choosing it still works and gives a response without lines. Index 3 is different: there are
    // only the answers 0 to 2, so it throws.
    Book().SetAnswer(2);
    EXPECT_EQ(Book().GetCurrentType(), StoryItemType::Response);
    EXPECT_FALSE(Book().GetCurrentLine());
    EXPECT_THROW(Book().SetAnswer(3), engine::Fault);
}

TEST_F(Cursor, ARestartResumesInsideAResponseAndOldLinesStayValid) {
    ResumeAt({1, 1, 1, -1, 0});
    Book().SetAnswer(1);
    // This line comes from the book that the restart replaces, and its text must still be readable
    // afterwards.
    const auto before = Book().GetNextLine();
    SaveCurrentProgress();
    Restart();
    Book().ReadCurrentScene();
    EXPECT_EQ(Where(), (Position{1, 1, 1, 1, 1}));
    EXPECT_EQ(Book().GetCurrentLine()->textLine, "Sorry");
    EXPECT_EQ(before->textLine, "Sorry");
}

TEST_F(Cursor, ASavedPositionThatDoesNotExistGoesToTheNearestStart) {
    // A chapter that does not exist leads to the very beginning, a bad scene to the first scene of
    // its chapter, and a bad item, answer or negative line to the first item of its scene. A line
    // beyond the last is kept as it is, and so is chapter 2, which means that the story has been
    // finished.
    const std::pair<Position, Position> cases[] = {
        {{-1, 1, 1, 0, 1}, {0, 0, 0, -1, 0}}, {{3, 1, 1, 0, 1}, {0, 0, 0, -1, 0}},
        {{1, -4, 1, 0, 1}, {1, 0, 0, -1, 0}}, {{1, 2, 1, 0, 1}, {1, 0, 0, -1, 0}},
        {{1, 1, -1, 0, 0}, {1, 1, 0, -1, 0}}, {{1, 1, 3, -1, 0}, {1, 1, 0, -1, 0}},
        {{1, 1, 1, 3, 0}, {1, 1, 0, -1, 0}},  {{1, 1, 2, -1, -1}, {1, 1, 0, -1, 0}},
        {{1, 1, 2, -1, 9}, {1, 1, 2, -1, 9}}, {{1, 1, 2, -1, 1}, {1, 1, 2, -1, 1}},
        {{1, 1, 1, 1, 5}, {1, 1, 1, 1, 5}},   {{1, 1, 1, -1, 1}, {1, 1, 1, -1, 1}},
        {{2, 0, 0, -1, 0}, {2, 0, 0, -1, 0}},
    };
    for (const auto& [saved, resumed] : cases) {
        // Set again for each row, as a row that falls back to a start removes it.
        SaveManager::SetString("Answer_0", "20");
        ResumeAt(saved);
        EXPECT_EQ(Where(), resumed) << PrintToString(saved);
        // The open price survives only if the position was taken over unchanged, for it belongs to
        // the place where it was saved.
        EXPECT_EQ(SaveManager::HasKey("Answer_0"), saved == resumed) << PrintToString(saved);
    }
}

TEST_F(Cursor, SavingWorksWithoutAStoryAndPastItsEnd) {
    // No story has been read at this point, so there is no position to save and no key may be
    // written.
    SaveCurrentProgress();
    EXPECT_FALSE(SaveManager::HasKey("currentChapter"));
    ResumeAt({1, 1, 0, -1, 0});
    // Chapter 1 is the last. The call says so by returning false but still moves on to chapter 2,
    // which is then saved and resumed.
    EXPECT_FALSE(Book().GetNextChapter());
    SaveCurrentProgress();
    Restart();
    EXPECT_EQ(Where(), (Position{2, 0, 0, -1, 0}));
}

TEST_F(Cursor, ChoosingAnotherChapterStartsItAndDropsTheOpenPrices) {
    SaveManager::SetString("HasChoiceBuy", "");
    SaveManager::SetString("Answer_3", "20");
    ResumeAt({0, 0, 1, -1, 1});
    // Choosing the chapter that is already open changes nothing: the position and the open price
    // stay.
    SetChapterStory(0);
    EXPECT_EQ(Where(), (Position{0, 0, 1, -1, 1}));
    EXPECT_TRUE(SaveManager::HasKey("Answer_3"));
    SetChapterStory(1);
    Restart();
    EXPECT_EQ(Where(), (Position{1, 0, 0, -1, 0}));
    EXPECT_FALSE(SaveManager::HasKey("HasChoiceBuy") || SaveManager::HasKey("Answer_3"));
}

TEST_F(Cursor, ASceneIsReadOnceUntilItIsClearedForAnotherLanguage) {
    // The language "_br" set below is read from the folder "_pt".
    WriteXml(
        "1/_pt/scene_1.xml",
        "<s><storyItem type='Choices'><question actor='Me' emotion='Joy'>Olá</question></storyItem></s>");
    ResumeAt({0, 0, 0, -1, 0});
    GeneralGlobalVariables::SetMyLanguge("_br");
    // The scene still has its items, so this call only logs that the list is full, with its three
    // items, and keeps the old language. The new text is read once the items have been cleared.
    Book().ReadCurrentScene();
    EXPECT_THAT(log.lines, Contains("lista je puna 3"));
    Book().ClearAllStoryItems();
    Book().ReadCurrentScene();
    EXPECT_EQ(Book().GetCurrentQuestion()->textLine, "Olá");
    EXPECT_EQ(Book().GetCurrentQuestion()->actions.at(0).function, "AnalitcStoryItem");
}

TEST_F(Cursor, ABadItemEndsTheSceneThereAndIsReportedWithItsLine) {
    // A narrator's item may be without lines, so this one is valid and the only fault lies in the
    // item after it.
    const std::string good = "<storyItem type='Narator'/>";
    for (const std::string bad :
         {"<storyItem type='Choices'/>", "<storyItem type='Response'/>", "<storyItem type='narator'/>",
          "<storyItem type='StoryLine'><line actor='Me'/></storyItem>"}) {
        WriteXml("1/_usa/scene_1.xml", "<s>" + good + "\n" + bad + good + "</s>");
        // Cleared in each pass, or the message of the previous bad item would satisfy the check.
        log.lines.clear();
        ResumeAt({0, 0, 0, -1, 0});
        engine::Faults::Take();
        EXPECT_THAT(log.lines, Contains(HasSubstr("scene_1.xml:2"))) << bad;
        EXPECT_EQ(Book().GetCurrentScene()->listStoryItems.size(), 1u) << bad;
    }
}

TEST_F(Cursor, AMistakeOfTheFileIsLoggedWithItsPlace) {
    WriteXml("1/_usa/scene_1.xml", R"(<s>
  <storyItem type="StoryLine"><line actor="Me" emotion="Smiley" action="Vibrate#">Hi</line></storyItem>
  <storyItem type="Choice"/>
</s>)");
    ResumeAt({0, 0, 0, -1, 0});
    EXPECT_THAT(log.lines, IsSupersetOf({"GetEnumType : _Smiley_ (Quenby/XML/1/_usa/scene_1.xml:2)",
                                         "GetEnumType : _Choice_ (Quenby/XML/1/_usa/scene_1.xml:3)",
                                         "Action prazana string. (Quenby/XML/1/_usa/scene_1.xml:2)"}));

    // The lines of a chat whose messages are missing are read as a scene file, and named as they are.
    std::filesystem::remove(resources.Path() / "XML/2/_usa/scene_2.xml");
    // With the XML removed, this text is read in its place and cannot be understood; the fault
    // must name the .txt file and not the missing one.
    WriteXml("2/_usa/scene_2.txt", "Hi!\nHello.\n");
    ResumeAt({1, 0, 0, -1, 0});
    EXPECT_THAT(engine::Faults::Take(), ElementsAre(HasSubstr("Quenby/XML/2/_usa/scene_2.txt:")));
}

TEST_F(Cursor, ChatScenesAndMissingFilesGiveNoItems) {
    // The XML of the same scene, written by the constructor, is still there, but with the JSON
    // beside it the scene gives no line.
    WriteXml("1/JSON/scene_1.json", "{}");
    ResumeAt({0, 0, 0, -1, 0});
    EXPECT_FALSE(Book().GetCurrentLine());
    // No file was written for this language, so reading finds nothing and logs the path it looked
    // for.
    GeneralGlobalVariables::SetMyLanguge("_fr");
    ResumeAt({1, 0, 0, -1, 0});
    EXPECT_FALSE(Book().GetCurrentLine());
    EXPECT_THAT(log.lines, Contains(HasSubstr("2/_fr/scene_2.xml")));
}

}  // namespace
}  // namespace quenby
