/*
 * Fills the quest card from the shared current quest, which it reads afresh on each update. With
 * no quest the card's own object is switched off and the placeholder shown, and the labels keep
 * their old texts.
 */
#include "menus/quest/QuestInterface.h"

namespace quenby {

ENGINE_COMPONENT(QuestInterface);

void QuestInterface::Describe(engine::Type<QuestInterface>& type) {
    type.Field("questTitle", &QuestInterface::questTitle)
        .Field("questDescription", &QuestInterface::questDescription)
        .Field("questReward", &QuestInterface::questReward)
        .Field("questSprite", &QuestInterface::questSprite)
        .Field("watchAdObjects", &QuestInterface::watchAdObjects)
        .Field("lockedObjects", &QuestInterface::lockedObjects)
        .Field("collectedObjects", &QuestInterface::collectedObjects)
        .Field("noQuest", &QuestInterface::noQuest)
        .Operation("UpdateQuest", &QuestInterface::UpdateQuest)
        .Operation("UpdateButton", &QuestInterface::UpdateButton);
}

void QuestInterface::UpdateQuest() {
    const std::shared_ptr<Quest> quest = GlobalVariables::currentQuest;
    Owner().SetActive(quest != nullptr);
    noQuest->SetActive(!quest);
    if (!quest) return;
    questTitle->SetText(quest->title);
    questDescription->SetText(quest->description);
    questReward->SetText("+" + std::to_string(quest->TotalReward()));
    // The three lists run in parallel, so each needs an object for every slot. With a progress of
    // 1 and three slots, slot 0 shows as collected, slot 1 offers the ad and slot 2 is locked.
    for (int slot = 0; slot < std::ssize(watchAdObjects); ++slot) {
        collectedObjects.at(slot)->SetActive(slot < quest->currentProgress);
        watchAdObjects.at(slot)->SetActive(slot == quest->currentProgress);
        lockedObjects.at(slot)->SetActive(slot > quest->currentProgress);
    }
}

}  // namespace quenby
