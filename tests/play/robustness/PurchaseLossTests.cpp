/*
 * Kills the game at a random moment while it carries out a purchase, starts it again and checks
 * the saved files for one of two outcomes: paid and owned, or neither. Each entry in the table
 * brings a fresh game to the brink of one purchase, names the tap that makes it and reads back
 * whether it went through. The functions that open a place keep one order, presets, then Start,
 * then taps, since presets are for the next start.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "play/robustness/Monkey.h"
#include "support/Reader.h"

namespace tests {
namespace {

constexpr int unlocked = 0, waiting = 1;

/// Something that the player buys: how to come one tap away from it, the tap, what it costs, and whether the
/// saved files say it is owned.
struct Purchase {
    const char* name;
    // The coins must be the balance that the approach sets up, such as the 30 that OpenOutfit
    // presets, because the test works out both allowed balances from it: 30 if not owned, 30 - 10
    // = 20 if owned.
    int coins, price;
    std::function<void(Player&)> approach;
    std::string tap;
    std::function<bool(const Player&)> isOwned;
};

void OpenOutfit(Player& player, int outfit) {
    player.Preset("Coins", 30);
    player.Start();
    for (const char* path : {"ButtonEditor", "ButtonClothes", "ButtonOutfits"}) player.Tap(path);
    player.Tap(fmt::format("Outfits/Content/{}", outfit));
}

/// The story's first scene opens with a choice of that type whose second answer costs 20 coins. In a choice
/// of clothes, that answer is outfit 0.
void OpenPricedChoice(Player& player, std::string_view type) {
    player.Preset("Coins", 40);
    Reader reader(player);
    reader.PresetPricedChoice("20", type);
    player.Start();
    reader.OpenStory();
    reader.ReadUntilChoice();
}

/// The answers saved in the first chapter's chat.
Json ChatAnswers(const Player& player) {
    // With no saved file this parses an empty object and yields an empty array, so a caller has to
    // check the size before it takes the last answer. OpenPricedChatAnswer presets scene 4,
    // counted from 0, which is scene_5 here.
    const Json progress = Json::parse(engine::ReadFile(player.data.Path() / "scene_5.json").value_or("{}"));
    return progress.value("answers", Json::array());
}

void OpenPricedChatAnswer(Player& player) {
    Reader reader(player);
    reader.PresetPosition(0, 4);
    player.Start();
    reader.OpenStory();
    reader.ReadUntil("a price", [&] { return player.CanTap("Answer_1") && player.Sees("Price/Text"); });
}

void OpenChapterList(Player& player) {
    player.Preset("VoiceOverEnabled", 0);
    player.Preset("chapter_2_old", 1);
    player.Start({"--now", "2030-01-01T12:00:00Z"});
    player.Tap("PlayBtn");
    player.Wait(0.4);
}

// The keys are preset before OpenChapterList, because that starts the game. The 20 coins are
// exactly the price, so a paid pass leaves 0.
void OpenFastPass(Player& player) {
    player.Preset("Coins", 20);
    player.Preset("Finished_1", "End");
    player.Preset("ChapterStatus_1", waiting);
    OpenChapterList(player);
    player.Tap("ButtonFastPass");
    player.Wait(0.3);
}

void OpenRestart(Player& player) {
    for (const char* key : {"Finished_1", "Finished_2", "Finished_3"}) player.Preset(key, "End");
    for (const char* key : {"ChapterStatus_1", "ChapterStatus_2"}) player.Preset(key, unlocked);
    player.Preset("specialAwardClaimed_1", 1);
    Reader(player).PresetPosition(2, 3);
    OpenChapterList(player);
    player.Tap("Chapter_2");
    player.Tap("ButtonReset");
    player.Wait(0.3);
}

/// Started again from the second chapter: its mark and the third's are gone, and the story waits at its
/// start.
bool IsRestarted(const Player& player) {
    // Saved chapters count from 0 and the buttons from 1, so Chapter_2 is chapter 1 here. The
    // other allowed place is the one that OpenRestart preset; anything else means that only part
    // of the move was saved.
    const bool isStarted = player.Saved("currentChapter") == 1 && player.Saved("currentScene") == 0;
    const bool isKept = player.Saved("currentChapter") == 2 && player.Saved("currentScene") == 3;
    EXPECT_TRUE(isStarted || isKept) << "the story is at " << player.Saved("currentChapter") << ", "
                                     << player.Saved("currentScene");
    EXPECT_EQ(player.Saved("Finished_1"), "End");
    // Both marks must go if the story moved and stay if it did not, so a restart saved by halves
    // fails whichever half it was.
    EXPECT_EQ(player.Saved("Finished_2").is_null(), isStarted);
    EXPECT_EQ(player.Saved("Finished_3").is_null(), isStarted);
    return isStarted;
}

const Purchase purchases[]{
    {"an outfit", 30, 10, [](Player& player) { OpenOutfit(player, 3); }, "tap ButtonCoins",
     [](const Player& player) { return player.Saved("Clothes_3") == 1; }},
    {"the limited edition", 30, 30,
     [](Player& player) {
         OpenOutfit(player, 8);
         player.Tap("ButtonShopNow");
         player.Wait(0.5);
     },
     "tap ButtonYes", [](const Player& player) { return player.Saved("Clothes_8") == 1; }},
    {"a story answer", 40, 20, [](Player& player) { OpenPricedChoice(player, "Choices"); }, "tap Answer_1",
     [](const Player& player) { return player.Saved("currentAnswer") == 1; }},
    {"an outfit in the story", 40, 20,
     [](Player& player) {
         OpenPricedChoice(player, "ChoicesHairClothes");
         player.Tap("Answer_1");
     },
     "tap ButtonConfirm",
     [](const Player& player) {
         const bool isOwned = player.Saved("Clothes_0") == 1;
         // One tap buys the clothes and gives the answer, so neither may be saved without the
         // other.
         EXPECT_EQ(player.Saved("currentAnswer") == 1, isOwned);
         return isOwned;
     }},
    {"a chat answer", 200, 15, OpenPricedChatAnswer, "tap Answer_1",
     [](const Player& player) { return ChatAnswers(player).size() > 0 && ChatAnswers(player).back() == 1; }},
    {"a fast pass", 20, 20, OpenFastPass, "tap ButtonYes",
     [](const Player& player) { return player.Saved("ChapterStatus_1") == unlocked; }},
    {"a new start of a chapter", 200, 10, OpenRestart, "tap ButtonYes", IsRestarted},
};

TEST(Loss, APurchaseKilledAtAnyMomentIsEitherPaidAndOwnedOrNeither) {
    // The default 18 / 4 gives 4 kills for each purchase, and max keeps a small number such as 3
    // from giving none.
    const int kills = std::max(1, FromEnvironment("QUENBY_KILLS", 18) / 4);
    engine::Random::Generator chance(FromEnvironment("QUENBY_SEED", 0));
    for (const Purchase& purchase : purchases) {
        int owned = 0, finished = 0;
        for (int kill = 0; kill < kills; ++kill) {
            SCOPED_TRACE(fmt::format("{}, kill {}", purchase.name, kill));
            Player player;
            player.SkipFirstRun();
            purchase.approach(player);
            // The delay is 0 to 5999 microseconds, drawn from one generator for all purchases, so
            // the kills fall at different points of the work.
            player.KillDuring(purchase.tap, std::chrono::microseconds(chance.Below(6000)));

            // This start gives the game its chance to complete a change that the kill cut short,
            // which the log then tells. The saves are read only after Quit, so the verdict rests
            // on what the files hold in the end.
            player.Start();
            player.WaitUntil("the menu", [&] { return player.CanTap("PlayBtn"); });
            finished += std::ranges::count(player.Log(), "Saving the rest of a change that was cut short");
            player.Quit();
            const bool isOwned = purchase.isOwned(player);
            EXPECT_EQ(player.Saved("Coins"), isOwned ? purchase.coins - purchase.price : purchase.coins)
                << (isOwned ? "owned" : "not owned");
            owned += isOwned;
        }
        fmt::print("{}: of {} kills, {} came back owned and paid for, {} of them finished at the start\n",
                   purchase.name, kills, owned, finished);
    }
}

}  // namespace
}  // namespace tests
