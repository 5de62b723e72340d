#pragma once

#include "engine/core/DateTime.h"
#include "engine/scene/Component.h"
#include "engine/scene/Event.h"

namespace quenby {

/// The clock of the earlier scheme of weekly chapters, on a menu's canvas. Nothing starts `GetTime` any more,
/// so the countdowns that wait for it stay idle; the coin award and the promotion check are still in use.
class CooldownChecker final : public engine::Component {
public:
    static void Describe(engine::Type<CooldownChecker>& type);

    static inline engine::Event OnTimeLoaded;
    /// Whether this screen's time has been loaded.
    static bool IsTimeSet();

    void TimeLoadedEvent();
    engine::Routine GetTime();
    engine::Routine TimeRefetch();
    engine::Routine CheckForReward();
    void AwardCoins();
    void ShowPromoPanel();

    engine::DateTime serverTime;
    bool shouldGetQuest = false;
    engine::Ref<engine::Object> questCompleteIndicator, questClaimedIndicator;

private:
    void ShowQuestState() const;
    engine::Routine PromoPanelCheck();
};

}  // namespace quenby
