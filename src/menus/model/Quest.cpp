#include "menus/model/Quest.h"

#include "story/model/SaveManager.h"

namespace quenby {

void Quest::SetQuestType(int number) {
    if (number >= 0 && number <= static_cast<int>(QuestType::WatchAds)) type = static_cast<QuestType>(number);
}

void GlobalVariables::AddQuestScore() {
    if (!currentQuest || currentQuest->currentProgress >= currentQuest->goal) return;
    SaveManager::SetInt("QuestProgress", SaveManager::GetInt("QuestProgress") + 1);
    SaveManager::Save();
    ++currentQuest->currentProgress;
}

}  // namespace quenby
