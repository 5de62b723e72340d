/*
 * Plays scenes with choices and checks the panels, the prices and the item numbers that follow an
 * answer. A question is first read like any line; moving on from it opens the panel, and a click
 * on an answer leads to its response. Progress and coins are read from the saved values, and
 * opening the scene again shows whether they suffice to resume.
 */
#include <fmt/format.h>

#include "avatar/model/SavedLook.h"
#include "stage/actors/ActorControl.h"
#include "story/GlobalVariables.h"
#include "story/model/SaveManager.h"
#include "story/player/TextBox.h"
#include "support/GameplayTest.h"

namespace tests {
namespace {

using namespace quenby;

class ChoicePanels : public GameplayTest {
protected:
    /// The predefined outfit on stage, or -1 for one of her own making.
    static int Outfit() {
        const auto wardrobe = engine::FindComponent<ActorClothesControl>("Actors/Me/Me");
        return wardrobe->predefinedEquipped ? wardrobe->predefinedInd : -1;
    }
    // The text box itself moves into the open panel, so both its place and its text are checked.
    static bool HoldsQuestion(std::string_view panel) {
        return Story()._textBox->Owner().IsInside(*engine::Find(panel)) && Line() == "Which?";
    }
};

TEST_F(ChoicePanels, TheItemAfterAResponseKeepsItsNumberAlsoAfterARestart) {
    // Items are numbered with the responses included: First is 0, the question 1, the responses 2
    // to 4 and After 5. The number of After must not depend on the answer taken.
    Play(Say("Me", "First") + Ask("Choices", 3) + Say("Me", "After"));
    ReadOn();
    ReadOn();
    EXPECT_TRUE(HoldsQuestion("Choiceser"));
    EXPECT_FALSE(IsShown("Choiceser/Answers/Answer_3"));
    // While the panel waits for an answer, neither button that moves the story on is shown.
    EXPECT_FALSE(Tap());

    Click("Choiceser/Answers/Answer_0");
    EXPECT_EQ(Story().GetCurrentLine(), "0-scene_2-2-0");
    GlobalVariables::SaveCurrentProgress();
    Open();
    EXPECT_EQ(Line(), "Response 0");
    ReadOn();
    EXPECT_EQ(Story().GetCurrentLine(), "0-scene_2-5-0");
}

TEST_F(ChoicePanels, ARestartInsideAnyResponseKeepsTheNumbersThatFollow) {
    Write(Say("Me", "First") + Ask("Choices", 3) + Say("Me", "After"));
    for (const int answer : {1, 2}) {
        for (const int line : {0, 1}) {
            SCOPED_TRACE(fmt::format("answer {}, line {}", answer, line));
            SaveManager::SetInt("currentStoryItem", 1);
            SaveManager::SetInt("currentAnswer", answer);
            SaveManager::SetInt("currentLine", line);
            Open();
            if (line == 0) {
                EXPECT_EQ(Story().GetCurrentLine(), fmt::format("0-scene_2-{}-0", 2 + answer));
                ReadOn();
            }
            EXPECT_EQ(Line(), "After");
            EXPECT_EQ(Story().GetCurrentLine(), "0-scene_2-5-0");
        }
    }
}

TEST_F(ChoicePanels, OneChoiceMayOpenStraightAfterAnother) {
    std::string first = Ask("Choices", 1);
    // Cuts out the response's line, where 7 is the length of "</line>". With nothing to read, the
    // story must reach the second question without a tap.
    first.erase(first.find("<line"), first.find("</line>") + 7 - first.find("<line"));
    Play(first + Ask("Choices", 2, "ShowChoiceser"));
    ReadOn();
    Click("Choiceser/Answers/Answer_0");
    RunSeconds(1);
    EXPECT_TRUE(HoldsQuestion("Choiceser"));
    EXPECT_EQ(engine::FindComponent<engine::Animator>("Choiceser/Answers/Answer_1")->CurrentState(), "Open");

    Click("Choiceser/Answers/Answer_1");
    RunSeconds(1);
    EXPECT_EQ(Line(), "Response 1");
    EXPECT_TRUE(Story()._textBox->Owner().IsInside(*Story().actorText));
}

TEST_F(ChoicePanels, APricedAnswerIsPaidForOnceAndKept) {
    SaveManager::SetInt("Coins", 45);
    // The action prices answer 1 at 20 coins and leaves answer 0 free.
    Play(Ask("ChoicesQuest", 2, "ChoiceBuy_1_20"));
    ReadOn();
    EXPECT_TRUE(HoldsQuestion("ChoiceserQuest"));
    EXPECT_FALSE(IsShown("ChoiceserQuest/Answers/Answer_0/Price"));
    EXPECT_EQ(TextAt("ChoiceserQuest/Answers/Answer_1/Price/Text"), "20");

    // The repeated click must not charge again, nor the click on the other answer change the
    // choice: 45 - 20 leaves 25, and the saved answer stays 1.
    for (const char* answer : {"Answer_1", "Answer_1", "Answer_0"})
        Click(std::string("ChoiceserQuest/Answers/") + answer);
    EXPECT_EQ(Line(), "Response 1");
    EXPECT_EQ(SaveManager::GetInt("Coins"), 25);
    EXPECT_EQ(SaveManager::GetInt("currentAnswer"), 1);
    EXPECT_FALSE(SaveManager::HasKey("Answer_1"));
}

TEST_F(ChoicePanels, TooFewCoinsLeaveTheChoiceOpen) {
    SaveManager::SetInt("Coins", 15);
    // 15 coins do not cover 20, so the shop opens and the choice stays; the free answer still
    // works.
    Play(Ask("Choices", 2, "ChoiceBuy_1_20"));
    ReadOn();
    Click("Choiceser/Answers/Answer_1");
    RunSeconds(0.5);
    EXPECT_TRUE(IsShown("Shop"));
    EXPECT_TRUE(HoldsQuestion("Choiceser"));

    Click("Choiceser/Answers/Answer_0");
    EXPECT_EQ(Line(), "Response 0");
    EXPECT_EQ(SaveManager::GetInt("Coins"), 15);
    EXPECT_EQ(SaveManager::GetInt("currentAnswer"), 0) << "the choice could open again without its prices";
}

// The first chapter's answers are: what she wears, outfit 0 and outfit 2.
TEST_F(ChoicePanels, ClothesAreTriedOnFreelyAndKeptOnceConfirmed) {
    SaveManager::SetInt("Coins", 50);
    SaveManager::SetInt("Clothes_2", 1);
    GlobalVariables::SetAvatartClothesType("1");
    // Prices are joined by #. Outfit 2 is already owned, so its 30 is not shown, and the price for
    // answer 4 has no answer to belong to.
    Play(Ask("ChoicesHairClothes", 3, "ChoiceBuy_1_20#ChoiceBuy_2_30#ChoiceBuy_4_5"));
    const int worn = Outfit();
    ReadOn();
    EXPECT_TRUE(HoldsQuestion("ChoiceserClothes"));
    EXPECT_TRUE(IsShown("Outfits/Answer_2/Selected"));
    EXPECT_FALSE(IsShown("Outfits/Answer_2/Price")) << "it is owned";
    EXPECT_EQ(Outfit(), 2);

    Click("Outfits/Answer_0");
    EXPECT_EQ(Outfit(), worn);
    Click("Outfits/Answer_1");
    EXPECT_EQ(Outfit(), 0);
    // Trying an outfit on changes the stage but not the saved clothes.
    EXPECT_EQ(GlobalVariables::GetAvatartClothesTypeKey(), "1");

    Click("ChoiceserClothes/Answers/ButtonConfirm");
    // The second click must cost nothing: 50 - 20 leaves 30.
    Click("ChoiceserClothes/Answers/ButtonConfirm");
    EXPECT_EQ(Line(), "Response 1");
    EXPECT_EQ(SaveManager::GetInt("Coins"), 30);
    EXPECT_EQ(SaveManager::GetInt("Clothes_0"), 1);
    EXPECT_FALSE(SaveManager::HasKey("Answer_4"));
    Open();
    EXPECT_EQ(Outfit(), 0);
}

}  // namespace
}  // namespace tests
