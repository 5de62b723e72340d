#pragma once

#include "engine/render/Image.h"
#include "engine/text/Label.h"
#include "menus/model/Quest.h"

namespace quenby {

/// The quest card: its texts, picture and reward, and a slot for each step.
class QuestInterface final : public engine::Component {
public:
    static void Describe(engine::Type<QuestInterface>& type);

    void UpdateQuest();
    void UpdatePhoto(engine::Asset<engine::Sprite> picture) { questSprite->SetSprite(std::move(picture)); }
    void UpdateButton() {}

    std::shared_ptr<Quest> currentQuest;

private:
    engine::Ref<engine::Label> questTitle, questDescription, questReward;
    engine::Ref<engine::Image> questSprite;
    std::vector<engine::Ref<engine::Object>> watchAdObjects, lockedObjects, collectedObjects;
    /// Stands in for the card until there is a quest.
    engine::Ref<engine::Object> noQuest;
};

}  // namespace quenby
