/*
 * Declares the bubble for written messages, which takes its text, writer and reading direction in
 * one call.
 */
#pragma once

#include <string>

#include "chat_content/views/BubbleView.h"
#include "engine/text/Label.h"

namespace quenby {

/// A text bubble.
class MessageView final : public BubbleView {
public:
    static void Describe(engine::Type<MessageView>& type);

    // For the narrator, only the text, its direction and the sound are set.
    void ShowData(std::string messageText, std::string_view actor, bool isArabic);

private:
    engine::Ref<engine::Label> text, actorName;
    engine::Ref<engine::Image> textBubble;
};

}  // namespace quenby
