#pragma once

#include <string_view>
#include <vector>

#include "engine/anim/AnimatorController.h"

namespace engine {

/// The parameters of one running machine. In the frame in which a trigger is used up, every layer may use it
/// once.
class ParameterValues {
public:
    explicit ParameterValues(const std::vector<AnimationParameter>& declared);

    int Get(std::string_view name) const;
    void Set(std::string_view name, int value);
    void Reset();

    bool Allow(const AnimationTransition& transition, const AnimationLayer& layer) const;
    void UseTriggers(const AnimationTransition& transition, const AnimationLayer& layer);
    void ClearUsedTriggers();

private:
    struct Value {
        int number;
        const AnimationLayer* usedBy = nullptr;
    };

    const std::vector<AnimationParameter>& declared;
    std::vector<Value> values;
    bool anyUsed = false;
};

}  // namespace engine
