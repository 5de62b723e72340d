#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace quenby {

/// Shows `notice` for a few seconds when the player's files could not be written (until a write succeeds),
/// when one could not be read (once in a run), when the data folder was lost and written again, and when a
/// picture could not be saved.
class StorageNotice final : public engine::Component {
public:
    static void Describe(engine::Type<StorageNotice>& type);

    void SetUp() override;

    /// A picture of the player's (a capture, a share, a screenshot) or its copy could not be written.
    static void TellPictureNotSaved() { ++picturesNotSaved; }

private:
    engine::Routine Watch();
    /// The key of the news since the last check, or an empty one.
    std::string News();
    void Show(std::string key);

    static inline engine::Ref<StorageNotice> instance;
    static inline int picturesNotSaved = 0;
    engine::Ref<engine::Object> notice;
    bool isSaveFailing = false, wasSetAsideTold = false;
    int folderLossesTold = 0, picturesNotSavedTold = 0;
    double secondsLeft = 0;
};

}  // namespace quenby
