#pragma once

#include <vector>

#include "engine/scene/Template.h"
#include "engine/ui/ScrollView.h"

namespace quenby {

class Message;

/// A thread of message bubbles on a phone. The newest follows the text box while its line is typed.
class SMSManager final : public engine::Component {
public:
    static void Describe(engine::Type<SMSManager>& type);

    void AddMessage(bool me);
    /// Every bubble keeps the text that it has.
    void PushToOld();
    void DeleteConversation();

private:
    engine::Routine WaitForScroll(engine::Ref<Message> newest);

    engine::Ref<engine::Object> messageApp;
    engine::Asset<engine::Template> meMessage, otherMessage;
    engine::Ref<engine::ScrollView> messageAppView;
    std::vector<engine::Ref<engine::Object>> messages;
};

}  // namespace quenby
