/*
 * Gives chat bubbles their shared handling of drawing, avatar and sound, with a hook for derived
 * bubbles to follow visibility changes.
 */
#include "chat_content/views/BubbleView.h"

#include "chat_content/chat/ChatManager.h"
#include "localisation_sound/SoundManager.h"

namespace quenby {

void BubbleView::Describe(engine::Type<BubbleView>& type) {
    type.Field("canvas", &BubbleView::canvas).Field("profileImage", &BubbleView::profileImage);
}

void BubbleView::SetVisible(bool shown) {
    // Repeated calls with the same value end here, so the hook runs only on a real change and
    // already sees the new `visible`.
    if (std::exchange(visible, shown) == shown) return;
    canvas->SetEnabled(shown);
    OnVisibilityChanged();
}

const ChatActor* BubbleView::ShowActor(std::string_view actor) const {
    // The player is never looked up. Without a writer the profile image stays as it was.
    const ChatActor* writer = actor == Chat::me ? nullptr : ChatManager::instance->allChatActors->Find(actor);
    if (writer && profileImage) profileImage->SetSprite(writer->actorAvatar);
    return writer;
}

void BubbleView::PlaySound(bool isSent) {
    if (ChatManager::instance->loadingInProgress || !SoundManager::instance) return;
    SoundManager::instance->SoundAction(isSent ? "MessageSent" : "MessageReceived");
}

}  // namespace quenby
