/*
 * Describes the authored list of chat actors and finds one in it by name.
 */
#include "chat_content/ChatActors.h"

#include <algorithm>

namespace quenby {

void ChatActor::Describe(engine::Type<ChatActor>& type) {
    type.Field("actorAvatar", &ChatActor::actorAvatar)
        .Field("actorName", &ChatActor::actorName)
        .Field("textBubbleColor", &ChatActor::textBubbleColor);
}

void AllChatActors::Describe(engine::Type<AllChatActors>& type) {
    type.Field("chatActors", &AllChatActors::chatActors);
}

engine::Asset<AllChatActors> AllChatActors::Load(std::string_view path) {
    return engine::LoadRecord<AllChatActors>(path);
}

const ChatActor* AllChatActors::Find(std::string_view name) const {
    const auto found = std::ranges::find(chatActors, name, &ChatActor::actorName);
    // Points into chatActors, so it holds only while the list is alive and unchanged; a caller
    // must check for null.
    return found == chatActors.end() ? nullptr : &*found;
}

}  // namespace quenby
