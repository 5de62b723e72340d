/*
 * Shows one answer to a chat question and passes the player's choice on. `ShowData` has to run
 * first, since the index and price it stores decide what `Answer` does.
 */
#include "chat_content/views/AnswerView.h"

#include "chat_content/chat/ChatManager.h"
#include "menus/shop/ShopManager.h"

namespace quenby {

ENGINE_COMPONENT(AnswerView);

void AnswerView::Describe(engine::Type<AnswerView>& type) {
    type.Field("text", &AnswerView::text)
        .Field("priceObject", &AnswerView::priceObject)
        .Field("priceText", &AnswerView::priceText)
        .Field("pricedSprite", &AnswerView::pricedSprite)
        .Operation("Answer", &AnswerView::Answer);
}

// Call it once per button: the sprite and the sibling order set for a priced answer are not undone
// by a later free one.
void AnswerView::ShowData(std::string messageText, int answerIndex, int coins, bool isArabic) {
    answer = answerIndex;
    price = coins;
    text->SetText(std::move(messageText));
    text->SetRightToLeft(isArabic);
    text->SetAlign(isArabic ? engine::Align::Right : engine::Align::Left);
    priceObject->SetActive(price > 0);
    if (price <= 0) return;
    priceText->SetText(std::to_string(price));
    GetComponent<engine::Image>()->SetSprite(pricedSprite);
    // The price ends the answer, on whichever side its text ends.
    if (isArabic) priceObject->SetAsFirstSibling();
}

void AnswerView::Answer() const {
    ChatManager::SoundChoiceser();
    if (price <= 0) return ChatManager::instance->AnswerToMessage(answer);
    // The answer is not given to the chat here; the shop receives its index along with the price.
    ShopManager::Instance()->ChoiceBuy(answer, std::to_string(price), 0, nullptr);
}

}  // namespace quenby
