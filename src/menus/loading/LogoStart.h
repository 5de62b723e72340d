#pragma once

#include "engine/scene/Component.h"

namespace quenby {

/// Shows the loading screen's logo to a player who has chosen a language.
class LogoStart final : public engine::Component {
public:
    static void Describe(engine::Type<LogoStart>& type) { type.Field("logo", &LogoStart::logo); }

    void SetUp() override;

private:
    engine::Ref<engine::Object> logo;
};

}  // namespace quenby
