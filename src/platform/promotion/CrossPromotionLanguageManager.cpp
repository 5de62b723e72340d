/*
 * Copies the current promotion texts from `LanguageManager` into the panel's labels, at each
 * enabling or when `UpdateTexts` is called by name.
 */
#include "platform/promotion/CrossPromotionLanguageManager.h"

#include "engine/text/Label.h"
#include "localisation_sound/LanguageManager.h"

namespace quenby {

ENGINE_COMPONENT(CrossPromotionLanguageManager);

void CrossPromotionLanguageManager::Describe(engine::Type<CrossPromotionLanguageManager>& type) {
    type.Field("titleText", &CrossPromotionLanguageManager::titleText)
        .Field("downloadNowButtonText", &CrossPromotionLanguageManager::downloadNowButtonText)
        .Field("endInfo", &CrossPromotionLanguageManager::endInfo)
        .Operation("UpdateTexts", &CrossPromotionLanguageManager::UpdateTexts);
}

void CrossPromotionLanguageManager::UpdateTexts() {
    if (titleText) titleText->SetText(LanguageManager::crossPromoTitle);
    if (downloadNowButtonText) downloadNowButtonText->SetText(LanguageManager::crossPromoDownloadButton);
    // This label borrows `startAdLine2`, which does not carry the promotion prefix of the other
    // two, so a change to that text shows here too.
    if (endInfo) endInfo->SetText(LanguageManager::startAdLine2);
}

}  // namespace quenby
