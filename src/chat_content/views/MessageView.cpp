/*
 * Fills a text bubble with a message and dresses it for its writer. The text and sound are set for
 * everyone, the name, alignment and colour for everyone but the narrator.
 */
#include "chat_content/views/MessageView.h"

#include "chat_content/ChatActors.h"
#include "chat_content/model/ChatData.h"
#include "story/model/StoryText.h"

namespace quenby {

ENGINE_COMPONENT(MessageView);

void MessageView::Describe(engine::Type<MessageView>& type) {
    type.Extends<BubbleView>()
        .Field("text", &MessageView::text)
        .Field("actorName", &MessageView::actorName)
        .Field("textBubble", &MessageView::textBubble);
}

void MessageView::ShowData(std::string messageText, std::string_view actor, bool isArabic) {
    text->SetText(std::move(messageText));
    text->SetRightToLeft(isArabic);
    PlaySound(actor == Chat::me || actor == Chat::narrator);
    // The narrator's text therefore keeps the alignment it already had.
    if (actor == Chat::narrator) return;

    const engine::Align align = isArabic ? engine::Align::Right : engine::Align::Left;
    text->SetAlign(align);
    actorName->SetAlign(align);
    actorName->SetText(GlobalVariables::GetActorName(actor));
    // Hides the label's whole object when the actor has no name to show.
    actorName->Owner().SetActive(!actorName->Text().empty());
    // Without a known actor the bubble keeps its colour.
    if (const ChatActor* writer = ShowActor(actor)) textBubble->SetColor(writer->textBubbleColor);
}

}  // namespace quenby
