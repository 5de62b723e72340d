#include "menus/model/QuestDay.h"

#include "engine/core/Log.h"
#include "menus/model/QuestFile.h"
#include "story/model/SaveManager.h"

namespace quenby {
namespace {

using engine::DateTime;

constexpr std::string_view dateKey = "LastQuestDate";

DateTime LastQuestDay() {
    const DateTime longAgo = DateTime::FromLocal({.year = 2010});
    if (!SaveManager::HasKey(dateKey)) {
        engine::Log::Info("Nema podatka o poslednjem kvestu");
        SaveManager::SetString(dateKey, longAgo.ToStored());
    }
    return DateTime::ParseStored(SaveManager::GetString(dateKey)).value_or(longAgo).Date();
}

}  // namespace

bool EstablishQuest(DateTime now) {
    const bool isNewDay = now.Date() > LastQuestDay();
    engine::Log::Info(isNewDay ? "Treba pribaviti novi kvest" : "Postoji tekuci kvest");
    if (isNewDay) SaveManager::SetString(dateKey, now.Date().ToStored());
    std::shared_ptr<Quest>& quest = GlobalVariables::currentQuest;
    quest = isNewDay ? Parser::GetRandomQuest() : Parser::GetOnGoingQuest();
    if (quest) quest->currentProgress = SaveManager::GetInt("QuestProgress");
    return isNewDay;
}

}  // namespace quenby
