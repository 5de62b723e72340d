#pragma once

#include <vector>

#include "chat_content/ChatActors.h"
#include "chat_content/model/ChatData.h"
#include "engine/render/Image.h"
#include "engine/text/Label.h"

namespace quenby {

/// The bar above a chat, which shows whom the player is writing with.
class ChatHeader final : public engine::Component {
public:
    static void Describe(engine::Type<ChatHeader>& type);

    void ShowWriters(const ChatData& chat, const AllChatActors& actors) const;

private:
    engine::Ref<engine::Label> title;
    /// For the first few writers. Each stands in a frame, which is hidden when it is not needed.
    std::vector<engine::Ref<engine::Image>> avatars;
};

}  // namespace quenby
