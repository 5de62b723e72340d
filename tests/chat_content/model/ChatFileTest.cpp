/*
 * Covers both halves of a chat: ChatLines sorts and cleans the lines of a text file, and
 * ChatScript::Load reads a JSON tree of messages that refer to such lines by number. The ChatFile
 * tests write their files first and then load them by chapter and scene.
 */
#include <limits>

#include "chat_content/model/ChatFile.h"
#include "engine/core/ArabicShaping.h"
#include "engine/core/Unicode.h"
#include "story/model/StoryPaths.h"
#include "support/StoryTest.h"

namespace quenby {
namespace {

using namespace testing;
using ChatFile = tests::StoryTest;

TEST(ChatLines, KindsNamesAndTextsComeOutClean) {
    const ChatLines lines("Hi ****\r\nsticker_image_A ****\r\nsticker_Big Hug\r\n", "Ann", false);
    // The name replaces the asterisks, the carriage return is gone, and the listed sprite follows
    // the text as a tag.
    EXPECT_EQ(lines.ShownText(1, {"dog"}), "Hi Ann <sprite name=\"dog\">");
    // This line has both markers, and the image one decides. Its picture name loses the space but
    // keeps its capitals, while the sticker's name below is also put in lower case.
    EXPECT_EQ(lines.TypeOf(2), MessageType::Image);
    EXPECT_EQ(lines.PictureName(2), "sticker_image_AAnn");
    EXPECT_EQ(lines.TypeOf(3), MessageType::Emotion);
    EXPECT_EQ(lines.PictureName(3), "sticker_bighug");
    // Lines are numbered from 1.
    EXPECT_THROW(lines.TypeOf(0), engine::Fault);
}

TEST(ChatLines, TheNameAddsNoLineAndChangesNoKind) {
    const ChatLines lines("Hi ****\nBye", "image_a\nsticker_b", false);
    EXPECT_EQ(lines.TypeOf(1), MessageType::Text);
    EXPECT_EQ(lines.ShownText(2), "Bye");
}

TEST(ChatLines, RightToLeftTouchesOnlyTexts) {
    const ChatLines lines("سلام\nimage_harbour", "Ann", true);
    // Shaping comes before reversing, because the form of an Arabic letter depends on its
    // neighbours in reading order.
    EXPECT_EQ(lines.ShownText(1), engine::Unicode::Reverse(engine::ShapeArabic("سلام")));
    EXPECT_EQ(lines.PictureName(2), "image_harbour");
}

TEST_F(ChatFile, QuestionsNestTwoDeep) {
    WriteXml("1/_usa/scene_1.txt", "a\nb");
    const auto question = [](const std::string& message) {
        return R"({"actor": "Ann", "text": 1, "answersText": [2], "answer": [{"chat": [)" + message + "]}]}";
    };
    WriteXml("1/JSON/scene_1.json", R"({"chat": [)" + question(question(question(""))) + "]}");
    const Chat first = ChatScript::Load("1", "scene_1").data.chat.at(0);
    EXPECT_EQ(first.actor, "Ann");
    EXPECT_THAT(first.answersText, ElementsAre(2));
    // Three questions are nested in the file, and the third is read as a plain message.
    EXPECT_FALSE(first.answer.at(0).chat.at(0).answer.at(0).chat.at(0).IsQuestion());
}

TEST_F(ChatFile, AChatThatCannotBePlayedIsRefusedWithItsPlace) {
    WriteXml("1/_usa/scene_1.txt", "a\nb");
    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"chat\": [", "line 2"},
        {"[]", "not a list"},
        {R"({"chat": [{"text": "one"}]})", "chat[0]: \"text\""},
        {R"({"chat": [{"text": 1}, {"text": 3}]})", "chat[1]: there is no line 3"},
        {R"({"chat": [{"text": 1, "answersText": [1, 2], "answer": [{"chat": [{"text": 1}]}]}]})",
         "one branch"},
        {R"({"chat": [{"text": 1, "answersText": [1], "answer": [{}]}]})", "chat[0].answer[0].chat[0]"},
        {R"({"chat": [{"text": 1e300}]})", "chat[0]: \"text\" holds a number out of range (1e+300)"},
        {R"({"chat": [{"text": 4294967297}]})", "chat[0]: \"text\" holds a number out of range"},
        {R"({"chat": [{"text": 1, "answersText": [-1e300], "answer": [{"chat": [{"text": 1}]}]}]})",
         "chat[0]: \"answersText\" holds a number out of range"},
    };
    for (const auto& [json, message] : cases) {
        WriteXml("1/JSON/scene_1.json", json);
        EXPECT_THAT(tests::FaultOf([] { ChatScript::Load("1", "scene_1"); }),
                    AllOf(HasSubstr("scene_1.json"), HasSubstr(message)));
    }
}

TEST_F(ChatFile, ALineNumberMayBeWrittenAsAnyNumberThatFits) {
    // No text file is written here: LoadChatData takes the numbers as they are, without looking
    // for their lines.
    WriteXml("1/JSON/scene_1.json", R"({"chat": [{"text": 2.0, "answersText": [-2147483648], "answer": [
        {"chat": [{"text": 2147483647}]}]}]})");
    const Chat first = LoadChatData(ChatFilePath("1", "scene_1")).chat.at(0);
    EXPECT_EQ(first.text, 2);
    EXPECT_THAT(first.answersText, ElementsAre(std::numeric_limits<int>::min()));
    EXPECT_EQ(first.answer.at(0).chat.at(0).text, std::numeric_limits<int>::max());
}

}  // namespace
}  // namespace quenby
