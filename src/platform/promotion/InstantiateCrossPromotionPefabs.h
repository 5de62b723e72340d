#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Template.h"

namespace quenby {

/// A holder for a promotion panel. It places none by itself.
class InstantiateCrossPromotionPefabs final : public engine::Component {
public:
    static void Describe(engine::Type<InstantiateCrossPromotionPefabs>& type);

    /// Puts a panel under the holder's first child. Its button opens the promotion for as long as the holder
    /// lives.
    engine::Ref<engine::Object> PlaceCrossPromo();

private:
    engine::Ref<engine::Object> clone;
    engine::Asset<engine::Template> promo;
};

}  // namespace quenby
