#pragma once

#include "engine/scene/Component.h"

namespace quenby {

/// The tester panel of the main menu.
class HelpTest final : public engine::Component {
public:
    static void Describe(engine::Type<HelpTest>& type);

    /// Shows the panel in tester mode and hides it otherwise. Does nothing on a screen without one.
    static void CheckTestOnBtn();
};

}  // namespace quenby
