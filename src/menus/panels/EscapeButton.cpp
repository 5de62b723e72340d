/*
 * Answers the back key in a fixed order: a marked close button that a tap could reach, then the
 * popup menu, then whatever the current state names. Start derives the state from the screen's
 * name, and SetStateToEscape can move it afterwards.
 */
#include "menus/panels/EscapeButton.h"

#include "engine/core/Strings.h"
#include "engine/device/Application.h"
#include "engine/ui/Button.h"
#include "menus/panels/ClosesOnBack.h"
#include "platform/bridge/Input.h"
#include "platform/bridge/ZorvaneCMS.h"
#include "tools/model/TesterMode.h"

namespace quenby {

ENGINE_COMPONENT(EscapeButton);

void EscapeButton::Describe(engine::Type<EscapeButton>& type) {
    type.Field("btnHome", &EscapeButton::btnHome)
        .Field("btnOptionsExit", &EscapeButton::btnOptionsExit)
        .Field("btnSetNameExit", &EscapeButton::btnSetNameExit)
        .Field("btnChapterExit", &EscapeButton::btnChapterExit)
        .Field("btnPopUpExitUpdate", &EscapeButton::btnPopUpExitUpdate)
        .Field("btnPopUpExitPrevious", &EscapeButton::btnPopUpExitPrevious)
        .Field("btnClosePrivacy", &EscapeButton::btnClosePrivacy)
        .Field("btnResetEdit", &EscapeButton::btnResetEdit)
        .Field("btnOKEdit", &EscapeButton::btnOKEdit)
        .Field("btnFAQExit", &EscapeButton::btnFAQExit)
        .Field("popUpMenu", &EscapeButton::popUpMenu)
        .Operation("StateToEscape", &EscapeButton::SetStateToEscape);
}

void EscapeButton::Start() {
    const std::string& screen = engine::Screens::Active().name;
    stateToEscape = screen == "MainMenu" ? "exit" : screen == "EditorCharacter" ? "editor" : "story";
    // Other screens keep the home button bound to the field, and so does a story scene where the
    // lookup finds none.
    if (!engine::Contains(screen, "scene_")) return;
    if (const Button home = engine::FindComponent<engine::Button>("Canvas/Panel/ButtonMainMenu"))
        btnHome = home;
}

void EscapeButton::Update() {
    if (!Input::GetKeyDown(engine::Keys::back)) return;
    if (const Button close = ClosesOnBack::Topmost()) {
        close->Click();
    } else if (popUpMenu && popUpMenu->IsActiveSelf()) {
        ClosePopUp();
    } else {
        ActOnState();
    }
}

// Clicks one exit at most, trying the update one first. With neither active the key press is used
// up, and the state is not acted on.
void EscapeButton::ClosePopUp() const {
    for (const Button& button : {btnPopUpExitUpdate, btnPopUpExitPrevious}) {
        if (button && button->Owner().IsActiveSelf()) return button->Click();
    }
}

void EscapeButton::ActOnState() const {
    // "editor" stands here twice on purpose of order: one press clicks reset and then OK, so these
    // rows must not be swapped.
    static constexpr std::pair<std::string_view, Button EscapeButton::*> presses[]{
        {"story", &EscapeButton::btnHome},           {"options", &EscapeButton::btnOptionsExit},
        {"name", &EscapeButton::btnSetNameExit},     {"chapters", &EscapeButton::btnChapterExit},
        {"privacy", &EscapeButton::btnClosePrivacy}, {"FAQ", &EscapeButton::btnFAQExit},
        {"editor", &EscapeButton::btnResetEdit},     {"editor", &EscapeButton::btnOKEdit},
    };
    const std::string state = stateToEscape;  // A button may change it.
    if (state == "exit" && IsTesterMode()) return engine::Application::Quit();
    if (state == "exit") return ZorvaneCMS::ShowAd("Exit");
    // The loop goes on after a match, which the doubled "editor" needs. Comparing with the copy
    // matters for the same reason: if the "options" button set the state to "name", the next row
    // would otherwise be clicked in the same press.
    for (const auto& [name, button] : presses) {
        if (name == state && this->*button) (this->*button)->Click();
    }
}

}  // namespace quenby
