#pragma once

#include "engine/scene/Component.h"

namespace quenby {

/// Removes its object for a player who is no tester, before anything inside it is set up.
class TesterOnlyObject final : public engine::Component {
public:
    void SetUp() override;
};

}  // namespace quenby
