#pragma once

#include "engine/scene/Component.h"

namespace quenby {

/// Where native ads would be placed, and how often.
class NativeManager final : public engine::Component {
public:
    static void Describe(engine::Type<NativeManager>& type);

    /// Seconds.
    static inline float loadTime = 10, refreshTime = 45;

    engine::Ref<engine::Object> outScreenParent, scrollParent, currentParent, currentParent2, mainMenuHolder;
};

}  // namespace quenby
