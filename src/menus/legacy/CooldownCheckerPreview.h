#pragma once

#include <chrono>

#include "engine/text/Label.h"

namespace quenby {

class CoolDownCounter;

/// In the chapter preview: carries on the weekly countdown of the tile that was chosen.
class CooldownCheckerPreview final : public engine::Component {
public:
    static void Describe(engine::Type<CooldownCheckerPreview>& type);

    void OnChapterChange(engine::Ref<CoolDownCounter> cdc);
    void SetCoolDown();

private:
    engine::Routine CoolDown();
    void ShowTimer(bool isShown) const { timer->Owner().Parent()->SetActive(isShown); }

    static constexpr std::chrono::seconds tick{1};

    engine::Ref<engine::Label> timer;
    std::chrono::seconds timeTillUnlock{0};
};

}  // namespace quenby
