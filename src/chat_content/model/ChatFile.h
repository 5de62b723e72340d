#pragma once

#include <string_view>

#include "chat_content/model/ChatData.h"
#include "chat_content/model/ChatLines.h"
#include "story/model/PlayerProfile.h"

namespace quenby {

/// The message tree in the text resource at `path`. Answers of the deepest level are dropped. A file that is
/// missing or is no such tree is a `Fault` that names it.
ChatData LoadChatData(std::string_view path);

/// A chat scene that can be played to its end: every line exists, and every answer has a branch with
/// messages.
struct ChatScript {
    /// In the story's language. Anything else than the above is a `Fault` that names the file and the
    /// message.
    static ChatScript Load(std::string_view chapter, std::string_view scene,
                           std::string playerName = GlobalVariables::strMyName);

    ChatData data;
    ChatLines lines;
};

}  // namespace quenby
