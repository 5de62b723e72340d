#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace quenby {

enum class QuestType { BasicRate, OutfitChange, CorrectRate, PlayChapter, WatchAds };

/// The quest of a day.
struct Quest {
    /// Ignores a number that is no type.
    void SetQuestType(int number);
    bool IsComplete() const { return currentProgress >= goal; }
    std::int64_t ClaimReward() const { return std::int64_t{2} * reward; }
    /// The claim, and what the videos before the last one pay.
    std::int64_t TotalReward() const;

    std::string title, description;
    /// The coins of one reward.
    int reward = 0;
    int currentProgress = 0;
    int goal = 0;
    QuestType type = QuestType::BasicRate;
    bool claimed = false;
};

namespace GlobalVariables {

/// Empty until the day is known.
inline std::shared_ptr<Quest> currentQuest;

/// Counts and saves a step of the current quest, up to its goal.
void AddQuestScore();

}  // namespace GlobalVariables

}  // namespace quenby
