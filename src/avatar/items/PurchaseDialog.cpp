/*
 * Asks for a fixed sum and, once it is paid, has the editor accept the look and presses its
 * confirm button from code.
 */
#include "avatar/editor/EditorChapterManager.h"
#include "engine/ui/Button.h"
#include "menus/shop/ShopManager.h"

namespace quenby {

/// Charges a fixed sum for keeping the look.
class PurchaseDialog final : public engine::Component {
public:
    static void Describe(engine::Type<PurchaseDialog>& type) {
        type.Field("sum", &PurchaseDialog::sum)
            .Field("editor", &PurchaseDialog::editor)
            .Operation("Confirm", &PurchaseDialog::Confirm)
            .Operation("Cancel", &PurchaseDialog::Cancel);
    }

    void Confirm() {
        const auto shop = ShopManager::Instance();
        // With too few coins nothing happens and the dialog stays open; a balance equal to the sum
        // is enough.
        if (shop->coins < sum) return;
        shop->DecreaseCoins(sum, [this] {
            // The parameters are accepted before the click, so that whatever the button starts
            // finds them set.
            editor->SetAllParamOK();
            editor->pseudoOk->Click();
        });
    }

    void Cancel() { Owner().SetActive(false); }

private:
    int sum = 0;
    engine::Ref<EditorChapterManager> editor;
};
ENGINE_COMPONENT(PurchaseDialog);

}  // namespace quenby
