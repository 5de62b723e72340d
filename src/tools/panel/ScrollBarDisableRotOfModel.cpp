#include "tools/panel/ScrollBarDisableRotOfModel.h"

#include "engine/ui/EventSystem.h"
#include "story/model/GeneralGlobalVariables.h"

namespace quenby {
namespace {

/// A press may pass from a button to the list around it within one frame.
int heldControls = 0;

}  // namespace

ENGINE_COMPONENT(ScrollBarDisableRotOfModel);

void ScrollBarDisableRotOfModel::Update() {
    SetHeld(engine::EventSystem::IsHeld(Owner()));
}

void ScrollBarDisableRotOfModel::SetHeld(bool held) {
    if (std::exchange(isHeld, held) == held) return;
    heldControls += held ? 1 : -1;
    GeneralGlobalVariables::disableGUI = heldControls > 0;
}

}  // namespace quenby
