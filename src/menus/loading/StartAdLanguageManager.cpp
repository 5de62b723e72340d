/*
 * Copies the current LanguageManager texts into the overlay's labels whenever the object is
 * enabled. Labels on an overlay that is already enabled keep their old text after a change of
 * language until it is enabled again.
 */
#include "menus/loading/StartAdLanguageManager.h"

#include "localisation_sound/LanguageManager.h"

namespace quenby {

ENGINE_COMPONENT(StartAdLanguageManager);

void StartAdLanguageManager::Describe(engine::Type<StartAdLanguageManager>& type) {
    type.Field("startAdLine1", &StartAdLanguageManager::startAdLine1)
        .Field("startAdLine2", &StartAdLanguageManager::startAdLine2)
        .Field("startAdChoice1", &StartAdLanguageManager::startAdChoice1)
        .Field("startAdChoice2", &StartAdLanguageManager::startAdChoice2)
        .Field("startAdDownloadButton", &StartAdLanguageManager::startAdDownloadButton);
}

void StartAdLanguageManager::OnEnable() {
    if (startAdLine1) startAdLine1->SetText(LanguageManager::startAdLine1);
    if (startAdLine2) startAdLine2->SetText(LanguageManager::startAdLine2);
    if (startAdChoice1) startAdChoice1->SetText(LanguageManager::startAdChoice1);
    if (startAdChoice2) startAdChoice2->SetText(LanguageManager::startAdChoice2);
    // This text comes from a member with another name, while the other four labels share theirs
    // with their source.
    if (startAdDownloadButton) startAdDownloadButton->SetText(LanguageManager::crossPromoDownloadButton);
}

}  // namespace quenby
