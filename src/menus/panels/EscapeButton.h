#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace quenby {

/// A screen's back key: it closes what is on top, or else presses the button that its state names.
class EscapeButton final : public engine::Component {
public:
    static void Describe(engine::Type<EscapeButton>& type);

    const std::string& StateToEscape() const { return stateToEscape; }
    void SetStateToEscape(std::string state) { stateToEscape = std::move(state); }

    void Start() override;
    void Update() override;

private:
    using Button = engine::Ref<engine::Button>;

    void ClosePopUp() const;
    void ActOnState() const;

    std::string stateToEscape;
    Button btnHome, btnOptionsExit, btnSetNameExit, btnChapterExit, btnPopUpExitUpdate, btnPopUpExitPrevious,
        btnClosePrivacy, btnResetEdit, btnOKEdit, btnFAQExit;
    engine::Ref<engine::Object> popUpMenu;
};

}  // namespace quenby
