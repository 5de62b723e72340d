#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// Says against what the elastic bones below it measure their movement, so that carrying a whole figure
/// across the screen does not whip its hair.
class ElasticBoneChain final : public Component {
public:
    static void Describe(Type<ElasticBoneChain>& type);

    /// When empty, they measure against the world.
    Ref<Object> actorPosition;
};

}  // namespace engine
