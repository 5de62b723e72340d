#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quenby {

/// The level of a message: in the thread itself, in an answer's branch, or in a branch of a branch.
enum class MessageDepth { Message, MessageInChoiceOne, MessageInChoiceTwo };

struct ChatData;

/// One message. Its texts are numbers of lines, counted from 1, in the scene's `ChatLines`.
struct Chat {
    static constexpr std::string_view me = "Me", narrator = "Narator";

    bool IsQuestion() const;
    bool IsMine() const { return actor == me; }
    bool IsNarration() const { return actor == narrator; }

    /// "Me", "Narator" or the name of a chat actor.
    std::string actor;
    std::vector<std::string> actions;
    /// The sprites that follow the text, and each answer's text.
    std::vector<std::string> emoticon;
    int text = 0;
    std::vector<int> answersText;
    /// A branch for each of `answersText`.
    std::vector<ChatData> answer;
};

/// The messages of a chat scene, or of a branch of it.
struct ChatData {
    std::vector<Chat> chat;
};

inline bool Chat::IsQuestion() const {
    return !answer.empty();
}

}  // namespace quenby
