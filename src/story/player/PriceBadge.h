#pragma once

#include "engine/scene/Component.h"

namespace quenby {

/// While an answer's price is shown, the answer's label leaves room for it on the right.
class PriceBadge final : public engine::Component {
public:
    static void Describe(engine::Type<PriceBadge>& type) { type.Field("label", &PriceBadge::label); }

    void OnEnable() override { WidenLabel(-Owner().Size().x); }
    void OnDisable() override { WidenLabel(Owner().Size().x); }

private:
    void WidenLabel(float pixels);

    engine::Ref<engine::Object> label;
};

}  // namespace quenby
