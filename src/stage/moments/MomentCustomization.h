#pragma once

#include <string>
#include <vector>

#include "stage/actors/ActorControl.h"

namespace quenby {

/// Puts the player's saved look on every figure at or under its object, whenever the moment is shown.
class MomentCustomization final : public engine::Component {
public:
    static void Describe(engine::Type<MomentCustomization>& type);

    void OnEnable() override;

private:
    void Dress(ActorControl& puppet) const;
    void ColorHair(const engine::Object& hair) const;

    std::vector<engine::Ref<ActorSkinControl>> skins;
    /// Hair that is drawn for the moment, and is no part of a puppet.
    std::vector<engine::Ref<engine::Object>> meHairs;
    engine::Ref<ActorControl> cntrl;
    /// A predefined outfit that she wears here in place of her own; empty for none.
    std::string costume;
};

}  // namespace quenby
