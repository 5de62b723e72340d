/*
 * Fills in the purchase popup when it is enabled and carries out the purchase when the buy button
 * is pressed. A pending priced answer in the shop takes precedence over the chapter in both steps.
 * For a chapter, the preview's `resetStory` flag selects both text and price, and the preview
 * itself handles the payment.
 */
#include "menus/chapters/PopUpControl.h"

#include "localisation_sound/LanguageManager.h"
#include "menus/chapters/ChapterPreview.h"
#include "menus/shop/ShopManager.h"

namespace quenby {

ENGINE_COMPONENT(PopUpControl);

void PopUpControl::Describe(engine::Type<PopUpControl>& type) {
    type.Field("chapterPreview", &PopUpControl::chapterPreview)
        .Field("chapterCost", &PopUpControl::chapterCost)
        .Field("resetStoryCost", &PopUpControl::resetStoryCost)
        .Field("coinParticles", &PopUpControl::coinParticles)
        .Field("price", &PopUpControl::price)
        .Field("descText", &PopUpControl::descText)
        .Field("buyText", &PopUpControl::buyText)
        .Operation("UnlockChapter", &PopUpControl::UnlockChapter);
}

void PopUpControl::OnEnable() {
    using Texts = LanguageManager;
    const auto shop = ShopManager::Instance();
    if (shop->answerPopup) return ShowOffer(Texts::answerBuy, Texts::buy, shop->priceForAnswer);
    // Without a preview the labels keep their earlier contents.
    if (!chapterPreview) return;
    if (chapterPreview->resetStory)
        ShowOffer(Texts::resetStoryFromChapter, Texts::resetAndPlay, ChapterPrice());
    else
        ShowOffer(Texts::fastPass, Texts::buy, ChapterPrice());
}

void PopUpControl::ShowOffer(const std::string& description, const std::string& action, int coins) {
    descText->SetText(description);
    buyText->SetText(action);
    price->SetText("-" + std::to_string(coins));
}

void PopUpControl::UnlockChapter() {
    if (const auto shop = ShopManager::Instance(); shop->answerPopup) {
        // This return leaves the popup active behind the shop. A chapter purchase that fails for
        // lack of coins closes it instead, because that path reaches the last line.
        if (shop->coins < shop->priceForAnswer) return shop->DisplayShop();
        shop->ChoiceBuyConfirm();
    } else if (chapterPreview && chapterPreview->Purchase(ChapterPrice())) {
        BurstCoins();
    }
    Owner().SetActive(false);
}

// Needs a preview, which both callers check first. Sharing this method keeps the price shown equal
// to the price charged.
int PopUpControl::ChapterPrice() const {
    return chapterPreview->resetStory ? resetStoryCost : chapterCost;
}

void PopUpControl::BurstCoins() const {
    if (coinParticles)
        coinParticles->Clone()->SetWorldPosition(Owner().Child(0)->Find("Purchase")->WorldPosition());
}

}  // namespace quenby
