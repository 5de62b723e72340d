/*
 * Keeps a panel's open flag in its animator, and each frame lets the panel take input according to
 * that flag and the animator's state.
 */
#include "menus/panels/Menu.h"

#include "engine/anim/Animator.h"
#include "engine/render/CanvasGroup.h"

namespace quenby {

ENGINE_COMPONENT(Menu);

void Menu::Describe(engine::Type<Menu>& type) {
    type.Operation("SetIsOpen", &Menu::SetIsOpen).Operation("ResetObject", &Menu::ResetObject);
}

// Looks the animator up instead of using the field, so it does not depend on SetUp having run.
bool Menu::IsOpen() const {
    return GetComponent<engine::Animator>()->GetBool("IsOpen");
}

void Menu::SetIsOpen(bool open) {
    GetComponent<engine::Animator>()->SetBool("IsOpen", open);
}

void Menu::SetUp() {
    animator = GetComponent<engine::Animator>();
    group = GetComponent<engine::CanvasGroup>();
    engine::Placement placement = Owner().GetPlacement();
    placement.position = placement.size = engine::Vec2(0);
    Owner().SetPlacement(placement);
}

// While the panel opens, the flag is set but the state is not yet "Open", so taps wait for the
// animation.
void Menu::Update() {
    // The state follows the flag only later in the frame, which would let a second tap in.
    const bool takesInput = animator->CurrentState() == "Open" && animator->GetBool("IsOpen");
    group->SetInteractable(takesInput);
    group->SetBlocksRaycasts(takesInput);
}

}  // namespace quenby
