/*
 * Walks the message tree one message per Advance, over three levels with an index each. Answer
 * picks the branch and sets the deeper level, and AdvanceInBranch returns to an outer level once a
 * branch is used up.
 */
#include "chat_content/model/ChatCursor.h"

namespace quenby {

const Chat* ChatCursor::Advance(const ChatData& data, MessageDepth depth) {
    if (depth != MessageDepth::Message) return &AdvanceInBranch(data, depth);
    nextMessage = MessageDepth::Message;
    chatIndexTwo = chatIndexThree = -1;
    endedChoice = false;
    return ++chatIndex < std::ssize(data.chat) ? &data.chat[chatIndex] : nullptr;
}

const Chat& ChatCursor::AdvanceInBranch(const ChatData& data, MessageDepth depth) {
    const std::vector<Chat>& outer = data.chat.at(chatIndex).answer.at(answerIndex).chat;
    const Chat* message = nullptr;
    bool staysOnLevel = false;
    if (depth == MessageDepth::MessageInChoiceOne) {
        chatIndexThree = -1;
        message = &outer.at(++chatIndexTwo);
        // After a question the level stays as it is until Answer goes deeper.
        staysOnLevel = message->IsQuestion();
    } else {
        const std::vector<Chat>& inner = outer.at(chatIndexTwo).answer.at(answerIndexTwo).chat;
        message = &inner.at(++chatIndexThree);
        staysOnLevel = chatIndexThree + 1 < std::ssize(inner);
    }
    // If the question was message 1 of 2 messages (counted from 0), the last message of its inner
    // branch gives 1 + 1 == 2, so the thread itself goes on next.
    endedChoice = !staysOnLevel && chatIndexTwo + 1 == std::ssize(outer);
    nextMessage = staysOnLevel  ? depth
                  : endedChoice ? MessageDepth::Message
                                : MessageDepth::MessageInChoiceOne;
    return *message;
}

void ChatCursor::Answer(MessageDepth answerDepth, int answer) {
    const bool isOuter = answerDepth == MessageDepth::Message;
    (isOuter ? answerIndex : answerIndexTwo) = answer;
    nextMessage = isOuter ? MessageDepth::MessageInChoiceOne : MessageDepth::MessageInChoiceTwo;
}

bool ChatCursor::CheckForEnd(const ChatData& data) const {
    // A thread that closes with a question ends only when the chosen branch is used up.
    if (chatIndex + 1 < std::ssize(data.chat)) return false;
    return data.chat.empty() || endedChoice || !data.chat.back().IsQuestion();
}

}  // namespace quenby
