#pragma once

#include <vector>

#include "engine/anim/Animator.h"
#include "engine/scene/Component.h"

namespace quenby {

class Menu;

/// A screen's panel navigator, on "Canvas". A panel is open while its animator's "IsOpen" is set.
class MenuManager final : public engine::Component {
public:
    using Panel = engine::Ref<engine::Animator>;

    static void Describe(engine::Type<MenuManager>& type);
    static engine::Ref<MenuManager> OfScreen() { return engine::FindComponent<MenuManager>("Canvas"); }

    /// Opens a panel in place of the open one. Asking for the open panel closes it.
    void PlayOpenAnimation(Panel panel);
    /// Closes the panel. Whichever was the open one becomes the last open one.
    void PlayStopAnimation(Panel panel);
    void ShowLastAnimation();
    void OpenLastPanelExceptShop();

    /// These act on one panel, and leave `openObject` alone. The first answers whether the panel was closed.
    bool PlayOpenSingleAnimaton(Panel panel);
    void PlayOpenSingleAnimatonReal(Panel panel);
    void PlayOpenSingleAnimatonTrigger(Panel panel) { panel->SetTrigger("IsOpenTrigger"); }
    void PlayStopSingleAnimaton(Panel panel) { panel->SetBool("IsOpen", false); }
    /// Opens a closed panel; closes an open one, and opens it again a moment later.
    void PlayReOpenAnimation(Panel panel);

    void ShowMenu(engine::Ref<Menu> menu);
    void ShowLastMenu() { ShowMenu(LastMenu); }
    bool IsCurrentMenuEdit() const { return CurrentMenuName() == "BuildMode2"; }

    void SetUp() override;
    void Start() override { ShowMenu(CurrentMenu); }

    engine::Ref<Menu> CurrentMenu, LastMenu;
    Panel openObject, lastOpenObject;

private:
    engine::Routine PlayOpenCorutine(Panel panel);
    std::string CurrentMenuName() const;

    std::vector<engine::Ref<engine::Object>> disabledObjects;
    std::vector<Panel> closeMenus;
};

}  // namespace quenby
