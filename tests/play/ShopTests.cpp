/*
 * Checks what coins buy and what happens when they run out: priced answers in story and chat, the
 * shop that opens over them, and the special award. Most tests preset a balance and a position,
 * start the game, read up to a choice and then compare the balance left. Opening or closing the
 * shop must never lose the choice or the screen beneath it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "support/Reader.h"

namespace tests {
namespace {

class CoinShop : public testing::Test {
protected:
    CoinShop() { player.SkipFirstRun(); }

    /// Opens a choice whose second answer has that price.
    void OpenChoice(int coins, std::string_view price) {
        // Coins and the priced choice are written before Start, as the running game reads them
        // from its save and files.
        player.Preset("Coins", coins);
        reader.PresetPricedChoice(price);
        player.Start();
        reader.OpenStory();
        reader.ReadUntilChoice();
    }

    void WaitForShop() {
        player.WaitUntil("the shop", [this] { return player.CanTap("ButtonFreeCoins"); });
        player.Wait(0.3);
    }

    Player player;
    // Bound to the player above, so it has to be declared after it.
    Reader reader{player};
};

TEST_F(CoinShop, AnAnswerIsPaidOnceHoweverFastTheTapsCome) {
    OpenChoice(40, "20");
    // Try is used because later taps may find the answer gone. One payment leaves 40 - 20 = 20,
    // while a second would leave 0.
    for (int tap = 0; tap < 4; ++tap) player.Try("tap Answer_1");
    reader.ReadUntilLine("Lovely");
    EXPECT_EQ(player.Saved("Coins"), 20);
}

TEST_F(CoinShop, TheLastCoinsPayAndANegativePricePaysNobody) {
    // A price equal to the balance is affordable: 20 - 20 = 0. A price of -20 must leave 20, not
    // raise the balance to 40.
    for (const auto& [price, left] : {std::pair{"20", 0}, {"-20", 20}}) {
        OpenChoice(20, price);
        reader.Answer(1);
        reader.ReadUntilLine("Lovely");
        EXPECT_EQ(player.Text("CoinCounter/Text"), std::to_string(left));
        player.Quit();
        // Puts the story back to its start, so the second pass meets the choice again.
        reader.PresetPosition(0, 0);
    }
}

TEST_F(CoinShop, TooFewCoinsOpenTheShopOverTheChoiceWhichStaysOpen) {
    OpenChoice(19, "20");
    reader.Answer(1);
    WaitForShop();
    EXPECT_EQ(player.Text("Balance/Text"), "19");
    // The shop lies over the choice, so its answers must not be reachable until Back closes the
    // shop.
    EXPECT_FALSE(player.CanTap("Answer_0"));
    player.Back();
    reader.Answer(0);
    reader.ReadUntilLine("Thirsty");
    EXPECT_EQ(player.Saved("Coins"), 19);
}

TEST_F(CoinShop, FreeCoinsLeadFromTheStoryToTheQuestAndTheChoiceWaits) {
    OpenChoice(0, "20");
    player.Tap("CoinCounter");
    player.Tap("ButtonFreeCoins");
    player.WaitUntil("the quest", [this] { return player.CanTap("ButtonGo"); });
    player.Back();
    reader.OpenStory();
    reader.ReadUntilChoice();
    EXPECT_EQ(reader.Line(), "Tea?");
}

TEST_F(CoinShop, AChatAnswerIsPaidAndTheBackKeyClosesOnlyTheShop) {
    reader.PresetPosition(0, 4);
    player.Start();
    reader.OpenStory();
    reader.ReadUntil("a price", [this] { return player.CanTap("Answer_1") && player.Sees("Price/Text"); });
    player.Tap("CoinCounter");
    WaitForShop();
    player.Back();
    player.Tap("Answer_1");
    player.Try("tap Answer_1");
    EXPECT_EQ(player.Screen(), "ChatApp");
    // From the 200 coins of a new save one answer takes 15. The repeated tap must not bring it to
    // 170.
    EXPECT_EQ(player.Saved("Coins"), 185);
}

TEST_F(CoinShop, OpensAndClosesInTheWardrobe) {
    player.Start();
    player.Tap("ButtonEditor");
    player.WaitForScreen("EditorCharacter");
    player.Tap("CoinCounter");
    WaitForShop();
    player.Back();
    player.Wait(1);
    EXPECT_TRUE(player.CanTap("ButtonOk"));
    EXPECT_EQ(player.Screen(), "EditorCharacter");
}

TEST_F(CoinShop, TheSpecialAwardIsOfferedOnceToWhoeverHasFinishedTheThirdChapter) {
    const std::string shop =
        engine::ReadFile(engine::ProgramFolder() / "resources/Templates/Shop/MenuShop.xml").value();
    // Overrides the packed shop with a copy in which the award is switched on.
    player.files.Write("Templates/Shop/MenuShop.xml",
                       engine::ReplaceAll(shop, R"(specialAward="false")", R"(specialAward="true")"));
    player.Preset("Finished_3", "End");
    player.Start();
    player.Tap("SpecialAward/Card/ButtonYes");
    player.Try("tap SpecialAward/Card/ButtonYes");
    EXPECT_EQ(player.Saved("Coins"), 300);
    // Starts again on the same save, where the award already taken must not be offered a second
    // time.
    player.Start();
    player.Tap("PlayBtn");
    EXPECT_FALSE(player.Sees("SpecialAward/Card/Message"));
}

}  // namespace
}  // namespace tests
