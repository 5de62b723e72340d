/*
 * Copies the current interface strings into the coin shop's labels. The strings are read at the
 * moment of the call, so after a language change LanguageManager renews them first and then calls
 * RefreshUIElements.
 */
#include "localisation_sound/ShopLangManager.h"

#include "localisation_sound/LanguageManager.h"

namespace quenby {

ENGINE_COMPONENT(ShopLangManager);

void ShopLangManager::Describe(engine::Type<ShopLangManager>& type) {
    type.Field("shopText", &ShopLangManager::shopText)
        .Field("extraShopText", &ShopLangManager::extraShopText)
        .Field("homeButtonText", &ShopLangManager::homeButtonText)
        .Field("dresserButtonText", &ShopLangManager::dresserButtonText);
}

void ShopLangManager::RefreshUIElements() {
    shopText->SetText(LanguageManager::shop);
    if (extraShopText) extraShopText->SetText(LanguageManager::shop);
    if (homeButtonText) homeButtonText->SetText(LanguageManager::home);
    if (dresserButtonText) dresserButtonText->SetText(LanguageManager::dresser);
}

}  // namespace quenby
