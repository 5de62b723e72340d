#pragma once

#include "engine/scene/Component.h"

namespace quenby {

/// Shows `notice` for a few seconds, once in a run, when one of the player's files could not be written.
class SaveFailureNotice final : public engine::Component {
public:
    static void Describe(engine::Type<SaveFailureNotice>& type);

    void SetUp() override;

private:
    engine::Routine Watch();

    static inline engine::Ref<SaveFailureNotice> instance;
    engine::Ref<engine::Object> notice;
};

}  // namespace quenby
