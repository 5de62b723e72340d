#pragma once

#include "engine/text/Label.h"

namespace quenby {

/// Writes the message that no rewarded video is available.
class NoAdPanelLanguageManager final : public engine::Component {
public:
    static void Describe(engine::Type<NoAdPanelLanguageManager>& type);

    void OnEnable() override;

private:
    engine::Ref<engine::Label> noAdText;
};

}  // namespace quenby
