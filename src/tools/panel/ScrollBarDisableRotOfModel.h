#pragma once

#include "engine/scene/Component.h"

namespace quenby {

/// Keeps `GeneralGlobalVariables::disableGUI` set while its object's control is pressed or dragged.
class ScrollBarDisableRotOfModel final : public engine::Component {
public:
    void Update() override;
    void OnDisable() override { SetHeld(false); }

private:
    void SetHeld(bool held);

    bool isHeld = false;
};

}  // namespace quenby
