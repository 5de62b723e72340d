#pragma once

#include "engine/scene/Component.h"

namespace quenby {

/// Mends old saves that hold a branch of chapter 11's last scene, but not the chapter's finished mark.
class MissingChapterChecker final : public engine::Component {
public:
    void Start() override;
};

}  // namespace quenby
