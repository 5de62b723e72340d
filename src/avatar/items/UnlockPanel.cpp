/*
 * Fills the panel for the locked item that was picked last and restores the shared widgets when it
 * closes. Enabling it starts a routine that waits a frame, then chooses between an explanation,
 * the limited edition view and a normal offer. Disabling it undoes what these views changed, so
 * each opening starts from the same state. ShowDiscount updates an open offer after a video.
 */
#include "avatar/items/UnlockPanel.h"

#include "avatar/editor/EditorChapterManager.h"
#include "localisation_sound/LanguageManager.h"
#include "platform/bridge/ZorvaneCMS.h"

namespace quenby {

ENGINE_COMPONENT(UnlockPanel);

void UnlockPanel::Describe(engine::Type<UnlockPanel>& type) {
    type.Field("costText", &UnlockPanel::costText)
        .Field("editor", &UnlockPanel::editor)
        .Field("videoBtn", &UnlockPanel::videoBtn)
        .Field("okBtn", &UnlockPanel::okBtn)
        .Field("screenshotBtn", &UnlockPanel::screenshotBtn)
        .Field("shopNow", &UnlockPanel::shopNow)
        .Field("coinButton", &UnlockPanel::coinButton)
        .Field("unlockText", &UnlockPanel::unlockText);
}

void UnlockPanel::OnEnable() {
    StartRoutine(TurnOffVideo());
    screenshotBtn->SetActive(false);
}

void UnlockPanel::OnDisable() {
    // Has to come first, as PriceGroup goes through costText.
    if (!costText || !okBtn || !screenshotBtn) return;  // The screen is being taken down.
    PriceGroup().SetLocalPosition(originalCostPos);
    for (const auto& button : {videoBtn, shopNow, coinButton}) button->SetActive(false);
    okBtn->SetInteractable(true);
    screenshotBtn->SetActive(true);
    unlockText->SetText(originalText);
    // A late answer about the video must not bring its button to the next item's panel.
    if (const auto bridge = ZorvaneCMS::Instance()) bridge->buttonToDisable = nullptr;
}

engine::Routine UnlockPanel::TurnOffVideo() {
    // The item shows the panel before it becomes the last selected one.
    co_await engine::NextFrame();
    const EditorScrollItem& item = *editor->lastSelected;
    // The order decides for an item with both flags: the special explanation wins over the limited
    // edition view.
    if (item.isSpecialItem) {
        Explain(item.IsOffer() ? LanguageManager::dealClothes : LanguageManager::storyItemNotPurchase);
    } else if (item.isLimitedEditionItem) {
        ShowLimitedEdition();
    } else {
        Offer(item);
    }
}

// Switches the OK button off along with giving the reason; OnDisable switches it on again for the
// next item.
void UnlockPanel::Explain(const std::string& reason) {
    unlockText->SetText(reason);
    okBtn->SetInteractable(false);
}

void UnlockPanel::ShowLimitedEdition() {
    Explain(LanguageManager::limitedEdition);
    // The price group stays hidden after closing, until Offer shows it again.
    PriceGroup().SetActive(false);
    shopNow->SetActive(true);
    shopNow->GetComponentInChildren<engine::Label>()->SetText(LanguageManager::shopnow);
}

void UnlockPanel::Offer(const EditorScrollItem& item) {
    originalCostPos = PriceGroup().LocalPosition();
    originalText = LanguageManager::unlockItem;
    unlockText->SetText(originalText);
    costText->SetText(std::to_string(item.cost));
    PriceGroup().SetActive(true);
    coinButton->SetActive(true);
    // With the videos used up the bridge is never asked, so the video button stays hidden as
    // OnDisable left it.
    if (!item.HasVideosLeft()) return;

    const auto bridge = ZorvaneCMS::Instance();
    // The button is registered before the question is put, so that an answer arriving at once
    // already finds it.
    bridge->buttonToDisable = videoBtn->GetComponent<engine::Button>();
    bridge->IsActionLoaded("Reward");
}

void UnlockPanel::ShowDiscount(const EditorScrollItem& item) {
    // The player may have picked another item while the video ran; its price must not be
    // overwritten.
    if (editor->lastSelected != &item) return;
    costText->SetText(std::to_string(item.cost));
    if (!item.HasVideosLeft()) videoBtn->SetActive(false);
}

}  // namespace quenby
