/*
 * Plays a small branching chat through ChatCursor, checks which saved progress such play can lead
 * to, and then tests how Progress reads, saves and names its file. Says and Thread build the chat,
 * and PlayToEnd walks it.
 */
#include "chat_content/model/ChatCursor.h"
#include "chat_content/model/Progress.h"
#include "story/model/SaveManager.h"
#include "story/model/StoryState.h"
#include "support/StoryTest.h"

namespace quenby {
namespace {

using testing::ElementsAre;
using ChatProgress = tests::StoryTest;

Chat Says(int text, std::vector<ChatData> branches = {}) {
    Chat message;
    message.text = text;
    message.answer = std::move(branches);
    return message;
}

/// The last message of the thread is a question, and so is the last of its second branch.
ChatData Thread() {
    // Message 2 branches to 3 or to 4 and 5, and message 5 branches to 6 or to 7 and 8.
    const Chat inner = Says(5, {{{Says(6)}}, {{Says(7), Says(8)}}});
    return {{Says(1), Says(2, {{{Says(3)}}, {{Says(4), inner}}})}};
}

// Gives the same answer to every question and returns the texts in the order shown. The chat needs
// at least one message, since the end is first checked after one has been shown.
std::vector<int> PlayToEnd(const ChatData& chat, int answer) {
    std::vector<int> shown;
    for (ChatCursor cursor; shown.empty() || !cursor.CheckForEnd(chat);) {
        const Chat* message = cursor.Advance(chat, cursor.nextMessage);
        shown.push_back(message->text);
        // The answer is given before the loop checks for the end again, so a closing question
        // leads on into its branch.
        if (message->IsQuestion()) cursor.Answer(cursor.nextMessage, answer);
    }
    return shown;
}

TEST_F(ChatProgress, AChatThatEndsInAQuestionEndsWithItsBranch) {
    EXPECT_THAT(PlayToEnd(Thread(), 0), ElementsAre(1, 2, 3));
    EXPECT_THAT(PlayToEnd(Thread(), 1), ElementsAre(1, 2, 4, 5, 7, 8));
}

TEST_F(ChatProgress, FitsOnlyWhatPlayingCanLeadTo) {
    // Each case holds the answers and the count of messages shown. After 1 and 2 the question may
    // still be open, so no answers with 2 fits, but a third message needs an answer. Answer 0 with
    // 1 comes before its question, 2 names no branch, and the path through branch 0 has three
    // messages and no second question.
    const std::pair<Progress::ProgressData, bool> cases[] = {
        {{{}, 0}, true},   {{{}, 2}, true},   {{{1}, 2}, true},  {{{1, 1}, 6}, true},  {{{}, 3}, false},
        {{{0}, 1}, false}, {{{2}, 2}, false}, {{{0}, 4}, false}, {{{0, 0}, 3}, false},
    };
    for (const auto& [saved, fits] : cases) {
        EXPECT_EQ(saved.Fits(Thread()), fits) << testing::PrintToString(saved.answers) << saved.messagesCount;
    }
}

TEST_F(ChatProgress, ACountOrAnAnswerThatNoIntHoldsLeavesTheProgressEmpty) {
    // The first count is 2^63 + 5, which would pass as 5 if cut to 32 bits; the last is one more
    // than the largest int.
    for (const char* saved : {R"({"answers": [], "messagesCount": 9223372036854775813})",
                              R"({"answers": [18446744073709551615], "messagesCount": 1})",
                              R"({"answers": [], "messagesCount": 2147483648})"}) {
        data.Write("scene_5.json", saved);
        Progress progress;
        progress.sceneName = "scene_5";
        progress.LoadFromFile();
        EXPECT_EQ(progress.ProgressDataValue().messagesCount, 0) << saved;
        EXPECT_THAT(progress.ProgressDataValue().answers, ElementsAre()) << saved;
    }
}

TEST_F(ChatProgress, SavingKeepsTheChapterAndTheScene) {
    WriteStory({"1", "2 3"});
    Restart();
    GlobalVariables::Book().SetCurrentChapter(1);
    // Both indexes count from 0, so this is scene 3 of the second chapter.
    GlobalVariables::Book().SetCurrentScene(1);
    Progress progress;
    progress.sceneName = "scene_3";
    progress.SaveToFile();
    Restart();
    EXPECT_EQ(SaveManager::GetInt("currentChapter"), 1);
    EXPECT_EQ(SaveManager::GetInt("currentScene"), 1);
}

TEST_F(ChatProgress, ASceneNameReachesNoOtherFile) {
    EXPECT_EQ(Progress::GeneratePath("scene_5"), data.Path() / "scene_5.json");
    // A plain name such as "prefs" is refused as well as those with folders in them.
    for (const char* name : {"../scene_5", "scene_5/../../x", "/tmp/x", "prefs"}) {
        EXPECT_THROW(Progress::GeneratePath(name), engine::Fault) << name;
    }
}

}  // namespace
}  // namespace quenby
