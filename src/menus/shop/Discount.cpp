/*
 * Answers the promotion panel's two buttons: one closes the panel through the screen's
 * MenuManager, the other closes it the same way and then brings up the shop's coin packages.
 */
#include "menus/panels/MenuManager.h"
#include "menus/shop/ShopManager.h"

namespace quenby {

/// The buttons of the promotion panel.
class Discount final : public engine::Component {
public:
    static void Describe(engine::Type<Discount>& type) {
        type.Operation("ClosePromo", &Discount::ClosePromo).Operation("OpenShop", &Discount::OpenShop);
    }

    void ClosePromo() const {
        MenuManager::OfScreen()->PlayStopSingleAnimaton(GetComponent<engine::Animator>());
    }

    void OpenShop() const {
        ClosePromo();
        ShopManager::Instance()->DisplayShop();
        // True skips PlaceShopButton, so this call does not hide the shop button.
        ShopManager::Instance()->SelectShopPanel(true);
    }
};

ENGINE_COMPONENT(Discount);

}  // namespace quenby
