#pragma once

#include "engine/anim/Animator.h"
#include "engine/render/Sprite.h"
#include "engine/text/Label.h"

namespace quenby {

class QuestInterface;

/// Keeps the daily quest in step with the trusted clock, and leads to what the quest asks for.
class QuestControl final : public engine::Component {
public:
    static void Describe(engine::Type<QuestControl>& type);

    /// Establishes today's quest, once the trusted time is known.
    void InitializeQuest();
    /// Establishes the quest, shows it on the card, and starts the countdown anew.
    void Refresh();
    void Open();
    void GoBtn() const;

    void SetUp() override { Refresh(); }
    void OnEnable() override;
    void Start() override;

    /// The player left another screen to see the quest.
    static inline bool opensOnArrival = false;

    engine::Ref<QuestInterface> questPreview;
    bool shouldGetQuest = false;

private:
    static engine::Routine WaitForInternet(engine::Ref<QuestControl> control);
    engine::Routine TimeDecrement();
    void ShowIndicators() const;
    engine::Asset<engine::Sprite> Picture() const;

    engine::Ref<engine::Animator> panel;
    engine::Ref<engine::Label> timer;
    std::vector<engine::Asset<engine::Sprite>> questSprite;
    engine::Ref<engine::Object> questCompleteIndicator, questClaimedIndicator, goButton;
    /// Optional: tells of a reward to claim while the panel is closed.
    engine::Ref<engine::Object> badge;
};

}  // namespace quenby
