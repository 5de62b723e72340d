#pragma once

#include "engine/render/Visual.h"

namespace engine {

/// Clips an object and its descendants to the upright rectangle around it.
class Mask final : public Visual {
public:
    void Affect(DrawState& state) const override;
};

}  // namespace engine
