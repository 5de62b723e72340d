/*
 * Checks the chat scenes that the player reads as messages on a phone, above all that leaving,
 * killing and coming back neither loses a message nor pays or runs anything twice. A test writes
 * its own chat in place of scene_5, enters it through the story, moves on with Advance and
 * compares the messages on screen. While a chat is unfinished, the answers given and the number of
 * messages shown are kept in a file of the scene's name in the data folder. The chat is rebuilt
 * from these two, and the file goes when the chat ends.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "support/Reader.h"

namespace tests {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using Texts = std::vector<std::string>;

/// Line n is the text "n". The paid branch holds a second question, and a command that is logged when it
/// runs.
constexpr std::string_view nestedChat = R"({"chat": [
  {"actor": "Narator", "text": 1},
  {"actor": "Mirsel", "text": 2, "actions": ["ChoiceBuy_1_50"], "answersText": [3, 4], "answer": [
    {"chat": [{"actor": "Me", "text": 3}]},
    {"chat": [
      {"actor": "Me", "text": 4, "actions": ["Marker", "Finished_7"]},
      {"actor": "Taiven", "text": 5, "answersText": [6, 7], "answer": [
        {"chat": [{"actor": "Me", "text": 6}]},
        {"chat": [{"actor": "Me", "text": 7}]}]},
      {"actor": "Taiven", "text": 8}]}]},
  {"actor": "Stranger", "text": 9}]})";

class PhoneChat : public testing::Test {
protected:
    PhoneChat() {
        player.SkipFirstRun();
        // Enough to pay the 50 twice, so that a second payment would show: 70 left is right, 20
        // would be one too many.
        player.Preset("Coins", 120);
        // Scene 4 counted from zero, which is scene_5.
        reader.PresetPosition(0, 4);
    }

    // A message's "text" is the number of a line in the second file, counted from one. Call this
    // before the chat is entered.
    void WriteChat(std::string_view chat, std::string_view lines = "1\n2\n3\n4\n5\n6\n7\n8\n9") {
        player.files.Write("XML/1/JSON/scene_5.json", chat);
        player.files.Write("XML/1/_usa/scene_5.txt", lines);
    }

    // Starts from the main menu, so it also serves to come back after leaving the chat. The wait
    // gives the first message time to appear.
    void Enter() {
        reader.OpenStory();
        player.WaitForScreen("ChatApp");
        player.Wait(1.3);
    }

    void Launch() {
        player.Start();
        Enter();
    }

    /// Taps, and waits for the message that follows.
    void Advance(std::string_view control = "ButtonNext") {
        player.Tap(control);
        player.WaitUntil("a message",
                         [this] { return player.CanTap("ButtonNext") || player.CanTap("Answer_0"); });
        player.Wait(0.3);
    }

    // Gives only the bubbles on screen, from top to bottom; those scrolled out of a long thread
    // are missing.
    Texts Thread() {
        Texts texts;
        for (const Json& object : player.See()) {
            if (object["path"].get<std::string>().ends_with("Bubble/Text")) texts.push_back(object["text"]);
        }
        return texts;
    }

    Json ProgressFile() const {
        // A missing file reads as JSON null, which is how the tests see that it has been removed.
        return Json::parse(engine::ReadFile(player.data.Path() / "scene_5.json").value_or("null"));
    }

    Player player;
    Reader reader{player};
};

TEST_F(PhoneChat, ComesBackAsItWasLeftWithNothingPaidOrRunTwice) {
    WriteChat(nestedChat);
    Launch();
    Advance();
    player.Tap("ButtonMainMenu");
    Enter();
    // The question was on screen when the chat was left, so it comes back with its answers and not
    // with Next.
    EXPECT_THAT(Thread(), ElementsAre("1", "2"));
    EXPECT_FALSE(player.CanTap("ButtonNext"));
    // The action ChoiceBuy_1_50 puts a price of 50 on answer 1; answer 0 is free and shows none.
    EXPECT_FALSE(player.Sees("Answer_0/Price/Text"));
    EXPECT_EQ(player.Text("Answer_1/Price/Text"), "50");

    // Killed after paying, while the reply is still being typed.
    player.Tap("Answer_1");
    player.Kill();
    Launch();
    // The answer was saved with its payment but its reply had not been shown. The thread therefore
    // ends at the question, the answers aren't offered again, and Next brings the reply.
    EXPECT_THAT(Thread(), ElementsAre("1", "2"));
    EXPECT_FALSE(player.CanTap("Answer_1"));
    Advance();
    EXPECT_THAT(player.Log(), Contains("No action: Marker").Times(1));
    EXPECT_EQ(player.Saved("Finished_7"), "End");

    // The back key, in a typing pause.
    player.Tap("ButtonNext");
    // Message 5 hasn't come yet, so the thread returns with 4 as its last and 5 still ahead.
    player.Back();
    Enter();
    EXPECT_THAT(Thread(), ElementsAre("1", "2", "4"));
    // Log gives the lines since it was last read. Message 4 was rebuilt without running its Marker
    // a second time.
    EXPECT_THAT(player.Log(), Not(Contains("No action: Marker")));

    Advance();
    Advance("Answer_1");
    // Makes the game write its progress, so that the file can be read while it runs.
    player.Do("pause");
    // Answer 1 was given to both questions, and the five messages are 1, 2, 4, 5 and 7.
    EXPECT_EQ(ProgressFile(), Json::parse(R"({"answers": [1, 1], "messagesCount": 5})"));
    player.Kill();
    Launch();
    EXPECT_THAT(Thread(), ElementsAre("1", "2", "4", "5", "7"));
    Advance();
    Advance();
    // After the inner branch ends with 7, the paid branch goes on with 8 and then the outer chat
    // with 9.
    EXPECT_THAT(Thread(), ElementsAre("1", "2", "4", "5", "7", "8", "9"));
    EXPECT_THAT(player.Log(), Not(Contains("No action: Marker")));
    EXPECT_EQ(player.Saved("Coins"), 70);

    player.Tap("ButtonNext");
    player.WaitForScreen("Gameplay");
    EXPECT_EQ(player.Saved("SceneToLoad"), "scene_6");
    EXPECT_EQ(player.Saved("scene_5_ended"), 1);
    EXPECT_TRUE(ProgressFile().is_null());
}

TEST_F(PhoneChat, ATapMeantForNextPicksNoAnswer) {
    WriteChat(nestedChat);
    Launch();
    // The place of Next is noted while it is still there, because the taps go on after it has made
    // way for the answers.
    Json next;
    for (const Json& object : player.See()) {
        if (object["path"].get<std::string>().ends_with("ButtonNext")) next = object["tap"];
    }
    const std::string tapOnNext = fmt::format("tap {} {}", next[0].get<int>(), next[1].get<int>());
    // Tapping on where Next was, until the answers have been on screen for a third of a second.
    player.Do(tapOnNext);
    int tapsOnAnswers = 0;
    // Counts the taps made while the answers are in sight. Six of them at 0.05 seconds apart take
    // 0.3, just under the third of a second; the limit of 200 ends the loop if no answers come.
    for (int tap = 0; tap < 200 && tapsOnAnswers < 6; ++tap) {
        tapsOnAnswers += player.Sees("Answer_0");
        player.Do(tapOnNext);
        player.Wait(0.05);
    }
    EXPECT_THAT(Thread(), ElementsAre("1", "2"));
    // With these 0.1 seconds the answers have been there long enough, and a tap counts again.
    player.Wait(0.1);
    Advance("Answer_1");
    EXPECT_THAT(Thread(), ElementsAre("1", "2", "4"));
    player.Do("pause");
    EXPECT_EQ(player.Saved("Coins"), 70);
}

TEST_F(PhoneChat, IsNotEnteredAgainWhenKilledJustAfterItsLastNext) {
    WriteChat(R"({"chat": [{"actor": "Mirsel", "text": 1}]})");
    Launch();
    player.Tap("ButtonNext");
    // Leaves the game no time to change scenes after the tap, so the end of the chat must already
    // be saved by then.
    player.Kill();
    player.Start();
    reader.OpenStory();
    EXPECT_EQ(player.Screen(), "Gameplay");
    EXPECT_EQ(player.Saved("SceneToLoad"), "scene_6");
}

TEST_F(PhoneChat, AtTheEndOfAChapterLeadsToTheEndMenu) {
    WriteChat(R"({"chat": [{"actor": "Mirsel", "text": 1, "actions": ["NextScene_none", "Finished_1"]}]})");
    Launch();
    player.Tap("ButtonNext");
    player.WaitForScreen("EndMenu");
    EXPECT_THAT(player.Log(), Contains("ChatManager: EndOfChapter: Sledeci chapter: 2"));
    EXPECT_EQ(player.Saved("currentChapter"), 1);
}

TEST_F(PhoneChat, AnAnswerThatCostsTooMuchOpensTheShopAndStaysOpen) {
    WriteChat(nestedChat);
    // One coin less than the answer costs.
    player.Preset("Coins", 49);
    Launch();
    Advance();
    player.Tap("Answer_1");
    player.Wait(0.5);
    EXPECT_FALSE(player.CanTap("Answer_0"));
    player.Tap("ButtonClose");
    Advance("Answer_0");
    EXPECT_THAT(Thread(), ElementsAre("1", "2", "3"));
    EXPECT_EQ(player.Saved("Coins"), 49);
}

TEST_F(PhoneChat, InArabicAnAnswersPriceIsOnItsLeft) {
    // Chosen over the language that the constructor set. WriteChat fills only the _usa folder, so
    // the two files are written by hand below.
    player.SkipFirstRun("_ar");
    player.files.Write("XML/1/JSON/scene_5.json", nestedChat);
    player.files.Write("XML/1/_ar/scene_5.txt", "1\n2\n3\n4\n5\n6\n7\n8\n9");
    Launch();
    Advance();
    std::map<std::string, int> left;
    // The left edge of each thing on screen, by its full path. The lookups use at, so a missing
    // price fails the test and doesn't count as 0.
    for (const Json& object : player.See()) left[object["path"]] = object["rect"][0];
    const std::string answer = "Canvas/ChatMenu/Dock/ChoicePanel/Answers/Answer_1";
    EXPECT_LT(left.at(answer + "/Price/Text"), left.at(answer + "/Text"));
}

TEST_F(PhoneChat, StartsAfreshWhenFinishedOrWhenItsProgressIsOfNoUse) {
    WriteChat(nestedChat);
    player.Preset("scene_5_ended", 1);
    player.Start();
    // The first is the whole chat by way of the free answer, messages 1, 2, 3 and 9. The second is
    // cut off, and the third gives answer 2 where only 0 and 1 exist.
    for (const char* saved : {R"({"answers": [0], "messagesCount": 4})", "{\"answers\": [",
                              R"({"answers": [2], "messagesCount": 3})"}) {
        player.data.Write("scene_5.json", saved);
        Enter();
        EXPECT_THAT(Thread(), ElementsAre("1")) << saved;
        player.Tap("ButtonMainMenu");
    }
    // A file that can't be used is put aside under this name and not simply overwritten.
    EXPECT_TRUE(std::filesystem::exists(player.data.Path() / "scene_5.json.damaged"));
}

TEST_F(PhoneChat, ABrokenChatIsNamedAndLeadsHome) {
    WriteChat(R"({"chat": [{"actor": "Me", "text": 77}]})");
    player.Start();
    reader.OpenStory();
    player.WaitForScreen("MainMenu");
    player.Wait(1);
    EXPECT_THAT(player.Texts(), Contains(HasSubstr("can't be played")));
    EXPECT_THAT(player.Log(), Contains(HasSubstr("JSON/scene_5")));
}

TEST_F(PhoneChat, PhotosOpenAndMissingPicturesStopNothing) {
    WriteChat(R"({"chat": [{"actor": "Mirsel", "text": 1}, {"actor": "Me", "text": 2},
                           {"actor": "Narator", "text": 3, "actions": ["ChoiceBuy_x", "NextScene"]},
                           {"actor": "Me", "text": 4}]})",
              "image_Buns\nsticker_none\nimage_Poster\n****!");
    // Takes the place of the asterisks in the last line. It looks like a tag on purpose: the
    // bubble has to show it as written.
    player.Preset("myname", "<b>Jo");
    Launch();
    player.Tap("ButtonNext");
    player.Tap("Photo");
    player.Wait(3);
    // The open photo covers the chat's own buttons until Back closes it.
    EXPECT_FALSE(player.CanTap("ButtonMainMenu"));
    player.Back();
    Advance();
    Advance();
    // The photo and the missing sticker leave no text in the thread, while the narrator's
    // image_Poster is shown as plain words.
    EXPECT_THAT(Thread(), ElementsAre("image_Poster", testing::EndsWith("Jo!")));
    EXPECT_NE(Thread().back(), "Jo!") << "the name was read as a tag";
    const Texts log = player.Log();
    // One command has no number and price, the other no scene. Both are logged and passed over,
    // and the chat goes on.
    EXPECT_THAT(log, testing::IsSupersetOf({"No action: ChoiceBuy_x", "No action: NextScene"}));
    EXPECT_THAT(log, Contains(HasSubstr("sticker_none1")));
    EXPECT_THAT(log, Not(Contains(HasSubstr("image_Buns"))));
}

TEST_F(PhoneChat, ALongThreadOpensAtItsEndAndScrollsBackToItsStart) {
    std::string chat, lines;
    for (int n = 1; n <= 41; ++n) {
        // Doubled braces come out as single ones, so n = 2 gives a comma and then {"actor":
        // "Mirsel", "text": 2}.
        chat += fmt::format(R"({}{{"actor": "Mirsel", "text": {}}})", n > 1 ? "," : "", n);
        lines += fmt::format("{}\n", n);
    }
    WriteChat(R"({"chat": [)" + chat + "]}", lines);
    // All but the last of the 41 messages have been read, which leaves one for Advance.
    player.data.Write("scene_5.json", R"({"answers": [], "messagesCount": 40})");
    Launch();
    const Texts atEnd = Thread();
    // Also guards the call of back, which has no meaning on an empty list.
    ASSERT_GE(atEnd.size(), 8u);
    EXPECT_EQ(atEnd.back(), "40");
    for (int drag = 0; drag < 6; ++drag) player.Do("drag 900 400 900 1500");
    player.Wait(2);
    ASSERT_GE(Thread().size(), 8u);
    EXPECT_EQ(Thread().front(), "1");
    // The view is at the top when the new message comes, and has to go down to it.
    Advance();
    ASSERT_GE(Thread().size(), 8u);
    EXPECT_EQ(Thread().back(), "41");
}

}  // namespace
}  // namespace tests
