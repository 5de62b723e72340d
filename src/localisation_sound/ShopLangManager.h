#pragma once

#include "engine/text/Label.h"

namespace quenby {

/// Writes the coin shop's labels. All but `shopText` are optional.
class ShopLangManager final : public engine::Component {
public:
    static void Describe(engine::Type<ShopLangManager>& type);

    void RefreshUIElements();
    void OnEnable() override { RefreshUIElements(); }

private:
    engine::Ref<engine::Label> shopText, extraShopText, homeButtonText, dresserButtonText;
};

}  // namespace quenby
