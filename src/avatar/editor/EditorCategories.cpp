/*
 * Moves the editor between its categories and sub-menus. Every change of category goes through
 * SelectedCategory, which closes what the old category had open and takes back a locked item
 * before the new button lights up. Sub-menus share one slot, openSubCategoryMenu, so opening one
 * hides the one before.
 */
#include "avatar/editor/EditorChapterManager.h"
#include "avatar/editor/ItemList.h"
#include "avatar/widgets/EditorButton.h"
#include "engine/anim/Animator.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"

namespace quenby {
namespace {

constexpr int dressOption = 1;

void CloseHairColors() {
    engine::Find("HairStyle")->SetActive(false);
    engine::FindComponent<engine::Animator>("DonjiHolder")->SetTrigger("close2");
}

}  // namespace

void EditorChapterManager::SelectedCategory(ObjectRef button) {
    if (oldCategory) {
        if (oldCategory->Owner().Name() == "ButtonFrizura") CloseHairColors();
        // The two differ when the last pick is still locked. This runs while the old category is
        // current, before the button changes.
        if (lastSelected != lastUnlockedSelected) TakeBackLockedPick();
        oldCategory->ChangeMode(false);
    }
    oldCategory = button->GetComponent<EditorButton>();
    oldCategory->ChangeMode(true);
}

void EditorChapterManager::TakeBackLockedPick() {
    const ObjectRef list = lastSelected->Owner().Parent();
    const bool isPiece = list->Parent()->Parent()->Name() == "ScrollClothes";
    if (!isPiece || list == lastUnlockedSelected->Owner().Parent()) return FallBackInList();

    engine::Log::Info("Treba da promenim predef");
    // EquipClothes puts an item in slot clothesColoringOption - 1, so the option must point at the
    // dress slot while a dress is picked. The player's own option is put back afterwards.
    const int option = std::exchange(clothesColoringOption, dressOption);
    Select(ItemList::FirstUnlocked(*dressesContent));
    clothesColoringOption = option;
}

/// To the last unlocked item when it is of the same list as the last pick, or else to the list's first.
void EditorChapterManager::FallBackInList() {
    const ObjectRef list = lastSelected->Owner().Parent();
    Select(list == lastUnlockedSelected->Owner().Parent() ? Item(lastUnlockedSelected)
                                                          : ItemList::FirstUnlocked(*list));
}

void EditorChapterManager::HideOpenSubMenu() {
    if (openSubCategoryMenu) openSubCategoryMenu->SetActive(false);
}

void EditorChapterManager::ShowSubMenu(const ObjectRef& menu) {
    // Hiding comes first, so that opening the menu that is already open leaves it visible.
    HideOpenSubMenu();
    menu->SetActive(true);
    openSubCategoryMenu = menu;
}

void EditorChapterManager::OpenSubCategoryMenu(ObjectRef go) {
    ShowSubMenu(go);
    SelectedCategory(go->Child(0));
}

void EditorChapterManager::OpenClothesSubMenu(ObjectRef go) {
    // A predefined outfit starts at the menu's first child. A custom one starts at the second,
    // with the dress slot being edited.
    if (WearsPredefined()) return OpenSubCategoryMenu(go);
    ShowSubMenu(go);
    SelectedCategory(go->Child(1));
    clothesColoringOption = dressOption;
    HolderZaBojeOdece->SetActive(true);
}

void EditorChapterManager::CloseClothesSubMenu(ObjectRef go) {
    HideOpenSubMenu();
    go->SetActive(false);
    desniHolder->SetActive(true);
    desniHolder->Child(0)->GetComponent<engine::Button>()->Click();
}

void EditorChapterManager::PredefinedClothes(ObjectRef go) {
    HideOpenSubMenu();
    SelectedCategory(go);
}

}  // namespace quenby
