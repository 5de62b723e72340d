/*
 * Serves several messages with one popup by switching on just the buttons that a message needs.
 * The message methods pass their buttons and text to Show, which resets the popup, opens it
 * through the screen's MenuManager and sets the text. The kind of message is not stored, so
 * IsShowingUpdate reads it back from the active button.
 */
#include "menus/panels/PopUpManager.h"

#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "localisation_sound/LanguageManager.h"
#include "menus/panels/MenuManager.h"
#include "story/model/SaveManager.h"

namespace quenby {

ENGINE_COMPONENT(PopUpManager);

void PopUpManager::Describe(engine::Type<PopUpManager>& type) {
    type.Field("textMessage", &PopUpManager::textMessage)
        .Field("btnUpdate", &PopUpManager::btnUpdate)
        .Field("btnUpdateClose", &PopUpManager::btnUpdateClose)
        .Field("btnPrevious", &PopUpManager::btnPrevious)
        .Field("btnClosePrevious", &PopUpManager::btnClosePrevious)
        .Field("btnConfirm", &PopUpManager::btnConfirm)
        .Field("btnClose", &PopUpManager::btnClose)
        .Field("btnCoinsClaim", &PopUpManager::btnCoinsClaim)
        .Field("loyaltyTitle", &PopUpManager::loyaltyTitle)
        .Field("btnPlay", &PopUpManager::btnPlay)
        .Operation("ShowUpdate", &PopUpManager::ShowUpdate)
        .Operation("ShowFinishPrevious", &PopUpManager::ShowFinishPrevious)
        .Operation("ShowCoinAward", &PopUpManager::ShowCoinAward)
        .Operation("ShowBugFixed", &PopUpManager::ShowBugFixed)
        .Operation("ShowPopUpMenu", &PopUpManager::ShowPopUpMenu)
        .Operation("ConfirmFinishPrevios", &PopUpManager::ConfirmFinishPrevios);
}

void PopUpManager::ShowUpdate() {
    Show({btnUpdate, btnUpdateClose}, LanguageManager::updatePopUp);
}

void PopUpManager::ShowFinishPrevious() {
    Show({btnPrevious, btnClosePrevious}, LanguageManager::completPrevious);
}

void PopUpManager::ShowCoinAward() {
    Show({btnCoinsClaim}, LanguageManager::rewardText);
    loyaltyTitle->GetComponent<engine::Label>()->SetText(LanguageManager::loyalty);
}

void PopUpManager::ShowBugFixed() {
    // Only the key's presence counts, not its value.
    if (SaveManager::HasKey("BugFixedNew")) return;
    Show({btnConfirm, btnClose}, LanguageManager::bugFixed);
    // Marked when shown, not when confirmed, and flushed at once so that it outlasts a restart.
    SaveManager::SetInt("BugFixedNew", 1);
    SaveManager::Save();
}

void PopUpManager::ShowNotice(std::string message) {
    Show({btnConfirm, btnClose}, message);
}

// Going through the navigator makes the popup replace the open panel. The navigator toggles, so a
// call while the popup is already its open panel closes it.
void PopUpManager::ShowPopUpMenu() {
    MenuManager::OfScreen()->PlayOpenAnimation(GetComponent<engine::Animator>());
}

bool PopUpManager::IsOpen() const {
    return GetComponent<engine::Animator>()->GetBool("IsOpen");
}

bool PopUpManager::IsShowingUpdate() const {
    // Closing clears the animator's flag but leaves the button active, so the button alone would
    // not prove that the notice is showing.
    return IsOpen() && btnUpdate->Owner().IsActiveSelf();
}

void PopUpManager::DisableAll() {
    // btnPlay is left out because it belongs to the screen, not to the popup. The others are used
    // without a test, so they must all be bound.
    for (const Button& button :
         {btnUpdate, btnUpdateClose, btnPrevious, btnClosePrevious, btnConfirm, btnClose, btnCoinsClaim}) {
        button->Owner().SetActive(false);
    }
    loyaltyTitle->SetActive(false);
}

void PopUpManager::ConfirmFinishPrevios() {
    if (btnPlay) btnPlay->Click();
}

void PopUpManager::Show(std::initializer_list<Button> buttons, const std::string& message) {
    // Without this reset, a coin award shown after an update notice would still offer the update
    // buttons.
    DisableAll();
    for (const Button& button : buttons) button->Owner().SetActive(true);
    ShowPopUpMenu();
    textMessage->SetText(message);
}

}  // namespace quenby
