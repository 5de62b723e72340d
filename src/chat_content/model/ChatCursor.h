#pragma once

#include "chat_content/model/ChatData.h"

namespace quenby {

/// A place in a chat's tree of messages. It starts before the first.
class ChatCursor {
public:
    /// Moves to the next message of that level, and gives it; null past the end of the thread.
    const Chat* Advance(const ChatData& data, MessageDepth depth);
    /// The message that would come next.
    const Chat* Peek(const ChatData& data) const { return ChatCursor(*this).Advance(data, nextMessage); }
    /// Enters the branch of that answer to the question at the cursor, which is of level `answerDepth`.
    void Answer(MessageDepth answerDepth, int answer);
    /// Whether the message at the cursor is the last of the thread, and asks nothing.
    bool CheckForEnd(const ChatData& data) const;

    /// The level of the next message; while a question is open, the level of the question.
    MessageDepth nextMessage = MessageDepth::Message;

private:
    const Chat& AdvanceInBranch(const ChatData& data, MessageDepth depth);

    int chatIndex = -1;
    int answerIndex = 0, chatIndexTwo = -1;
    int answerIndexTwo = 0, chatIndexThree = -1;
    /// The branch of the question at `chatIndex` is used up.
    bool endedChoice = false;
};

}  // namespace quenby
