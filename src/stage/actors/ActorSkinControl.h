#pragma once

#include <optional>
#include <vector>

#include "engine/render/Graphic.h"

namespace quenby {

/// The parts of a figure that take the colours of its skin and make-up.
class ActorSkinControl final : public engine::Component {
public:
    static void Describe(engine::Type<ActorSkinControl>& type);

    void ChangeSkinColor(engine::Color color);
    void ChangeLipsColor(engine::Color color) { Tint(lips, color); }
    void ChangeEyebrowColor(engine::Color color) { Tint(eyebrows, color); }
    void ChangeShadeColor(engine::Color color) { Tint(shades, color); }

    void SetUp() override;

private:
    using Parts = std::vector<engine::Ref<engine::Graphic>>;

    static void Tint(const Parts& parts, engine::Color color);

    Parts skinBody, skinFace, lips, eyebrows, shades;
    /// What the figure starts with.
    std::optional<engine::Color> skinColor, lipsColor, eyebrowColor, shadeColor;
};

}  // namespace quenby
