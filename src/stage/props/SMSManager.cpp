/*
 * Builds a thread by cloning one of two templates per message and keeping the clones in a list.
 * Each addition first stops the older bubbles from following the text box, then starts a routine
 * that holds the scroll position while the new one grows.
 */
#include "stage/props/SMSManager.h"

#include "stage/props/Message.h"

namespace quenby {

ENGINE_COMPONENT(SMSManager);

void SMSManager::Describe(engine::Type<SMSManager>& type) {
    type.Field("messageApp", &SMSManager::messageApp)
        .Field("meMessage", &SMSManager::meMessage)
        .Field("otherMessage", &SMSManager::otherMessage)
        .Field("messageAppView", &SMSManager::messageAppView)
        .Operation("DeleteConversation", &SMSManager::DeleteConversation);
}

void SMSManager::AddMessage(bool me) {
    // This must come before the new bubble joins the list, or it would stop following too.
    PushToOld();
    messages.push_back((me ? meMessage : otherMessage)->Clone(messageApp));
    StartRoutine(WaitForScroll(messages.back()->GetComponent<Message>()));
}

engine::Routine SMSManager::WaitForScroll(engine::Ref<Message> newest) {
    // The bubble grows when its text arrives, which may be some frames later.
    do {
        // The wait comes first, so even a bubble that follows nothing gets one scroll after a
        // frame has passed. The reference is tested again after each wait, because the
        // conversation may be deleted meanwhile.
        co_await engine::NextFrame();
        messageAppView->SetVerticalPosition(0);
    } while (newest && newest->IsFollowing());
}

void SMSManager::PushToOld() {
    for (const auto& message : messages) message->GetComponent<Message>()->RemoveTextBoxShadow();
}

void SMSManager::DeleteConversation() {
    for (const auto& message : messages) message->Destroy();
    // PushToOld goes through every entry, so destroyed bubbles must not stay in the list.
    messages.clear();
}

}  // namespace quenby
