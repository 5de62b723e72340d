#pragma once

#include "engine/scene/Component.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace quenby {

/// Switches a promotion element off as soon as it is set up. Each field is optional.
class DisableCrossPromo final : public engine::Component {
public:
    static void Describe(engine::Type<DisableCrossPromo>& type);

    void DisableCross();
    void SetUp() override { DisableCross(); }

private:
    engine::Ref<engine::Image> image;
    engine::Ref<engine::Button> button;
    engine::Ref<engine::Object> child;
};

}  // namespace quenby
