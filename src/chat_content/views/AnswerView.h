#pragma once

#include <string>

#include "engine/render/Image.h"
#include "engine/text/Label.h"

namespace quenby {

/// An answer button of a chat's question.
class AnswerView final : public engine::Component {
public:
    static void Describe(engine::Type<AnswerView>& type);

    void ShowData(std::string messageText, int answerIndex, int coins, bool isArabic);
    /// Takes the answer; a priced one goes through the shop.
    void Answer() const;

private:
    engine::Ref<engine::Label> text, priceText;
    engine::Ref<engine::Object> priceObject;
    /// The button's look when it has a price.
    engine::Asset<engine::Sprite> pricedSprite;
    int answer = 0, price = 0;
};

}  // namespace quenby
