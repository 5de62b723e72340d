/*
 * Keeps the current numbers of the declared parameters, index for index, and decides which
 * transitions they open. A layer asks Allow, then marks the triggers with UseTriggers; they keep
 * their number for the other layers until ClearUsedTriggers sets them to 0.
 */
#include "engine/anim/ParameterValues.h"

#include <algorithm>
#include <utility>

namespace engine {

using Kind = AnimationParameter::Kind;

ParameterValues::ParameterValues(const std::vector<AnimationParameter>& declared) : declared(declared) {
    Reset();
}

int ParameterValues::Get(std::string_view name) const {
    const auto index = IndexOfName(declared, name);
    // An unknown name and a trigger already used both read as 0.
    return index && !values[*index].usedBy ? values[*index].number : 0;
}

void ParameterValues::Set(std::string_view name, int value) {
    if (const auto index = IndexOfName(declared, name))
        values[*index] = {declared[*index].kind == Kind::Int ? value : value != 0};
}

void ParameterValues::Reset() {
    values.clear();
    for (const AnimationParameter& parameter : declared) values.push_back({parameter.start});
}

bool ParameterValues::Allow(const AnimationTransition& transition, const AnimationLayer& layer) const {
    // A transition without conditions is allowed.
    return std::ranges::all_of(transition.conditions, [&](const AnimationTransition::Condition& condition) {
        const Value& value = values[condition.parameter];
        return value.number == condition.value && value.usedBy != &layer;
    });
}

void ParameterValues::UseTriggers(const AnimationTransition& transition, const AnimationLayer& layer) {
    for (const AnimationTransition::Condition& condition : transition.conditions) {
        if (declared[condition.parameter].kind == Kind::Trigger) values[condition.parameter].usedBy = &layer;
    }
    anyUsed |= transition.usesTrigger;
}

void ParameterValues::ClearUsedTriggers() {
    // Triggers that no transition took stay set for later frames.
    if (!std::exchange(anyUsed, false)) return;
    for (Value& value : values) {
        if (value.usedBy) value = {0};
    }
}

}  // namespace engine
