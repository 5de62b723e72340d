#pragma once

#include <initializer_list>
#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Label;
}  // namespace engine

namespace quenby {

/// The message popup, on the child "PopUp" of "Canvas".
class PopUpManager final : public engine::Component {
public:
    static void Describe(engine::Type<PopUpManager>& type);
    static engine::Ref<PopUpManager> OfScreen() {
        return engine::FindComponent<PopUpManager>("Canvas/PopUp");
    }

    void ShowUpdate();
    void ShowFinishPrevious();
    void ShowCoinAward();
    /// Shows only once, ever.
    void ShowBugFixed();
    /// A message that only needs to be read.
    void ShowNotice(std::string message);

    void ShowPopUpMenu();
    /// Whether the popup is open, whatever its message.
    bool IsOpen() const;
    bool IsShowingUpdate() const;
    void DisableAll();
    /// Presses the screen's play button.
    void ConfirmFinishPrevios();

private:
    using Button = engine::Ref<engine::Button>;

    void Show(std::initializer_list<Button> buttons, const std::string& message);

    engine::Ref<engine::Label> textMessage;
    Button btnUpdate, btnUpdateClose, btnPrevious, btnClosePrevious, btnConfirm, btnClose, btnCoinsClaim;
    engine::Ref<engine::Object> loyaltyTitle;
    Button btnPlay;
};

}  // namespace quenby
