/*
 * Collects the distinct actors who write in a chat, its branches included, then turns that one
 * list into the header's names and pictures. The order of first appearance decides both the order
 * of the names and who gets an avatar.
 */
#include "chat_content/views/ChatHeader.h"

#include <algorithm>

#include "story/model/StoryText.h"

namespace quenby {
namespace {

constexpr std::size_t namesInRow = 2;

// Goes depth first, so the writers in a message's answers come before those of the next message.
// An actor that is not found is skipped.
void AddWriters(const ChatData& data, const AllChatActors& actors, std::vector<const ChatActor*>& writers) {
    for (const Chat& message : data.chat) {
        const ChatActor* writer = actors.Find(message.actor);
        if (writer && std::ranges::count(writers, writer) == 0) writers.push_back(writer);
        for (const ChatData& branch : message.answer) AddWriters(branch, actors, writers);
    }
}

}  // namespace

ENGINE_COMPONENT(ChatHeader);

void ChatHeader::Describe(engine::Type<ChatHeader>& type) {
    type.Field("title", &ChatHeader::title).Field("avatars", &ChatHeader::avatars);
}

void ChatHeader::ShowWriters(const ChatData& chat, const AllChatActors& actors) const {
    std::vector<const ChatActor*> writers;
    AddWriters(chat, actors, writers);
    std::string names;
    for (std::size_t i = 0; i < writers.size(); ++i) {
        // Four writers give "A · B", a line break, then "C · D", since 2 is the one index above 0
        // here that divides evenly.
        if (i > 0) names += i % namesInRow == 0 ? "\n" : " · ";
        names += GlobalVariables::GetActorName(writers[i]->actorName);
    }
    title->SetText(std::move(names));
    for (std::size_t i = 0; i < avatars.size(); ++i) {
        // Writers beyond the last avatar appear by name only.
        avatars[i]->Owner().Parent()->SetActive(i < writers.size());
        if (i < writers.size()) avatars[i]->SetSprite(writers[i]->actorAvatar);
    }
}

}  // namespace quenby
