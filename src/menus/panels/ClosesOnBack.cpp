/*
 * Finds the button to press by probing the interface as a tap would, at the centre of each marked
 * object.
 */
#include "menus/panels/ClosesOnBack.h"

#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/InterfaceWalk.h"

namespace quenby {

ENGINE_COMPONENT(ClosesOnBack);

engine::Ref<engine::Button> ClosesOnBack::Topmost() {
    engine::Ref<engine::Button> topmost;
    engine::WalkInterface([&topmost](const engine::Placed& placed) {
        if (!placed.object->GetComponent<ClosesOnBack>()) return;
        const auto button = placed.object->GetComponent<engine::Button>();
        // A button covered at its centre fails here. Among those that pass, the last visited
        // stays.
        if (engine::EventSystem::TapTarget(placed.VisibleRect().Center()).get() == button.get())
            topmost = button;
    });
    return topmost;
}

}  // namespace quenby
