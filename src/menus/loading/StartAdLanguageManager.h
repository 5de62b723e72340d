#pragma once

#include "engine/text/Label.h"

namespace quenby {

/// Writes the start overlay's labels, each of which is optional.
class StartAdLanguageManager final : public engine::Component {
public:
    static void Describe(engine::Type<StartAdLanguageManager>& type);

    void OnEnable() override;

private:
    engine::Ref<engine::Label> startAdLine1, startAdLine2, startAdChoice1, startAdChoice2,
        startAdDownloadButton;
};

}  // namespace quenby
