#pragma once

#include "engine/scene/Component.h"

namespace quenby {

/// A garment that takes the place of the bare legs while it is worn.
class SpecialPants final : public engine::Component {
public:
    static void Describe(engine::Type<SpecialPants>& type) { type.Field("noge", &SpecialPants::noge); }

    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Ref<engine::Object> noge;
};

}  // namespace quenby
