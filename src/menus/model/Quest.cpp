/*
 * Works out a quest's pay and advances the current quest, raising the saved count and the one in
 * memory together.
 */
#include "menus/model/Quest.h"

#include "story/model/SaveManager.h"

namespace quenby {

void Quest::SetQuestType(int number) {
    if (number >= 0 && number <= static_cast<int>(QuestType::WatchAds)) type = static_cast<QuestType>(number);
}

std::int64_t Quest::TotalReward() const {
    // With goal 5 and reward 10, four steps pay 40 and the claim 20, so 60.
    const std::int64_t paidSteps = type == QuestType::WatchAds ? goal - 1 : 0;
    return ClaimReward() + paidSteps * reward;
}

void GlobalVariables::AddQuestScore() {
    if (!currentQuest || currentQuest->IsComplete()) return;
    SaveManager::SetInt("QuestProgress", SaveManager::GetInt("QuestProgress") + 1);
    SaveManager::Save();
    ++currentQuest->currentProgress;
}

}  // namespace quenby
