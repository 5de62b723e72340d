#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quenby {

/// Shows `notice` for a few seconds when the player's files could not be written (until a write succeeds),
/// when one could not be read (once in a run), and when the data folder was lost and written again.
class StorageNotice final : public engine::Component {
public:
    static void Describe(engine::Type<StorageNotice>& type);

    void SetUp() override;

private:
    engine::Routine Watch();
    /// The key of the news since the last check, or an empty one.
    std::string News();
    void Show(std::string key);

    static inline engine::Ref<StorageNotice> instance;
    engine::Ref<engine::Object> notice;
    bool isSaveFailing = false, wasSetAsideTold = false;
    int folderLossesTold = 0;
    double secondsLeft = 0;
};

}  // namespace quenby
