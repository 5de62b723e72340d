#pragma once

#include "engine/scene/Component.h"

namespace quenby {

/// Shows `notice` for a few seconds when one of the player's files could not be written, or could not be
/// read: each once in a run.
class StorageNotice final : public engine::Component {
public:
    static void Describe(engine::Type<StorageNotice>& type);

    void SetUp() override;

private:
    engine::Routine Watch(bool (*hasHappened)(), std::string key);

    static inline engine::Ref<StorageNotice> instance;
    engine::Ref<engine::Object> notice;
};

}  // namespace quenby
