#pragma once

#include <chrono>

#include "engine/core/DateTime.h"
#include "engine/text/Label.h"

namespace quenby {

/// On a child of a chapter tile: counts down to the chapter's weekly date, once `CooldownChecker` has the
/// time.
class CoolDownCounter final : public engine::Component {
public:
    static void Describe(engine::Type<CoolDownCounter>& type) {
        type.Field("counter", &CoolDownCounter::counter);
    }

    void ChapterSettingFunc();
    void Refresh();
    void SetCoolDown();
    std::chrono::seconds GetTimeTillUnlock() const { return timeTillUnlock; }

    void Start() override;

private:
    void TakeServerTime();
    engine::Routine TimeCheckControl(engine::DateTime date);
    engine::Routine CoolDown();
    void OpenChapter() const;

    static constexpr std::chrono::seconds tick{1};

    engine::Ref<engine::Label> counter;
    std::chrono::seconds timeTillUnlock{0};
    engine::DateTime time;
};

}  // namespace quenby
