#pragma once

#include "engine/core/Color.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Component.h"

namespace quenby {

/// How someone's messages look.
struct ChatActor {
    static void Describe(engine::Type<ChatActor>& type);

    engine::Asset<engine::Sprite> actorAvatar;
    std::string actorName;
    engine::Color textBubbleColor;
};

/// Everyone who writes in the chats: an authored asset.
struct AllChatActors {
    static void Describe(engine::Type<AllChatActors>& type);
    static engine::Asset<AllChatActors> Load(std::string_view path);

    /// The first of exactly that name, or null.
    const ChatActor* Find(std::string_view name) const;

    std::vector<ChatActor> chatActors;
};

}  // namespace quenby
