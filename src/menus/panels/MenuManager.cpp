/*
 * Navigates a screen's panels along two separate tracks. Animator panels go through openObject and
 * lastOpenObject, and Menu components through CurrentMenu and LastMenu; on both, opening one
 * closes the current one and remembers it. The single-panel operations set animator values and
 * leave both tracks alone.
 */
#include "menus/panels/MenuManager.h"

#include "menus/panels/Menu.h"
#include "story/model/GeneralGlobalVariables.h"

namespace quenby {

ENGINE_COMPONENT(MenuManager);

void MenuManager::Describe(engine::Type<MenuManager>& type) {
    type.Field("CurrentMenu", &MenuManager::CurrentMenu)
        .Field("LastMenu", &MenuManager::LastMenu)
        .Field("disabledObjects", &MenuManager::disabledObjects)
        .Field("closeMenus", &MenuManager::closeMenus)
        .Operation("PlayOpenAnimation", &MenuManager::PlayOpenAnimation)
        .Operation("PlayStopAnimation", &MenuManager::PlayStopAnimation)
        .Operation("ShowLastAnimation", &MenuManager::ShowLastAnimation)
        .Operation("OpenLastPanelExceptShop", &MenuManager::OpenLastPanelExceptShop)
        .Operation("PlayOpenSingleAnimaton", &MenuManager::PlayOpenSingleAnimaton)
        .Operation("PlayOpenSingleAnimatonReal", &MenuManager::PlayOpenSingleAnimatonReal)
        .Operation("PlayOpenSingleAnimatonTrigger", &MenuManager::PlayOpenSingleAnimatonTrigger)
        .Operation("PlayStopSingleAnimaton", &MenuManager::PlayStopSingleAnimaton)
        .Operation("PlayReOpenAnimation", &MenuManager::PlayReOpenAnimation)
        .Operation("ShowMenu", &MenuManager::ShowMenu)
        .Operation("ShowLastMenu", &MenuManager::ShowLastMenu);
}

void MenuManager::SetUp() {
    for (const Panel& panel : closeMenus) PlayStopSingleAnimaton(panel);
    for (const engine::Ref<engine::Object>& object : disabledObjects) {
        // The starting menu may be in this list as well, and stays active.
        if (object->Name() != CurrentMenuName()) object->SetActive(false);
    }
}

void MenuManager::PlayOpenAnimation(Panel panel) {
    panel->Owner().SetActive(true);
    // Must be taken before the close below, which empties openObject. Without it, asking for the
    // open panel would close it and open it again at once.
    const bool wasOpen = panel == openObject;
    if (openObject) PlayStopAnimation(openObject);
    if (wasOpen) return;
    panel->SetBool("IsOpen", true);
    openObject = panel;
}

void MenuManager::PlayStopAnimation(Panel panel) {
    // The panel comes by value, so emptying openObject does not empty the argument when the caller
    // passed openObject itself. What is remembered is the open panel, not the argument; if none
    // was open, lastOpenObject becomes empty.
    lastOpenObject = std::exchange(openObject, {});
    PlayStopSingleAnimaton(panel);
}

// Repeated calls switch between two panels: with B open and A last, A opens and B becomes the
// last.
void MenuManager::ShowLastAnimation() {
    if (lastOpenObject) PlayOpenAnimation(lastOpenObject);
}

void MenuManager::OpenLastPanelExceptShop() {
    if (lastOpenObject && lastOpenObject->Owner().Name() != "Shop") PlayOpenAnimation(lastOpenObject);
}

bool MenuManager::PlayOpenSingleAnimaton(Panel panel) {
    if (panel->GetBool("IsOpen")) return false;
    panel->SetBool("IsOpen", true);
    return true;
}

void MenuManager::PlayOpenSingleAnimatonReal(Panel panel) {
    panel->Owner().SetActive(true);
    panel->SetBool("IsOpen", true);
}

void MenuManager::PlayReOpenAnimation(Panel panel) {
    if (PlayOpenSingleAnimaton(panel)) return;
    PlayStopSingleAnimaton(panel);
    // One routine name serves every panel, so the latest request replaces one that is still
    // waiting, whichever panel that was for.
    StopRoutine("PlayOpenCorutine");
    StartRoutine("PlayOpenCorutine", PlayOpenCorutine(panel));
}

engine::Routine MenuManager::PlayOpenCorutine(Panel panel) {
    co_await engine::Seconds(GeneralGlobalVariables::timeForScrollRefresh);
    panel->SetBool("IsOpen", true);
}

void MenuManager::ShowMenu(engine::Ref<Menu> menu) {
    // Asking for the current menu again does nothing, except for "MainMenu": its flag is cleared
    // and set again, and LastMenu then holds it too. That exception lets Start open it although it
    // is already the current menu.
    if (!menu || (menu == CurrentMenu && CurrentMenuName() != "MainMenu")) return;
    if (CurrentMenu) CurrentMenu->SetIsOpen(false);
    LastMenu = std::exchange(CurrentMenu, menu);
    menu->Owner().SetActive(true);
    menu->SetIsOpen(true);
}

std::string MenuManager::CurrentMenuName() const {
    return CurrentMenu ? CurrentMenu->Owner().Name() : "";
}

}  // namespace quenby
