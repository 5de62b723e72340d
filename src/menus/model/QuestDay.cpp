/*
 * Decides by calendar day whether to draw a new quest or pick up the running one, then gives the
 * shared current quest its saved progress. The time of day is dropped, so 23:59 and 00:01 count as
 * different days.
 */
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
    // A stored value that does not parse also counts as 2010, which leads to a new quest.
    return DateTime::ParseStored(SaveManager::GetString(dateKey)).value_or(longAgo).Date();
}

}  // namespace

bool EstablishQuest(DateTime now) {
    const DateTime today = now.Date(), last = LastQuestDay();
    const bool isNewDay = today > last;
    engine::Log::Info(isNewDay ? "Treba pribaviti novi kvest" : "Postoji tekuci kvest");
    // A day still to come was written under a wrong clock: the quest goes on, as today's.
    if (last > today) engine::Log::Warning("The last quest's day " + last.ToStored() + " is still to come");
    if (today != last) SaveManager::SetString(dateKey, today.ToStored());
    std::shared_ptr<Quest>& quest = GlobalVariables::currentQuest;
    quest = isNewDay ? Parser::GetRandomQuest() : Parser::GetOnGoingQuest();
    // Read after the parser has run, because drawing a quest sets this key to 0.
    if (quest) quest->currentProgress = SaveManager::GetInt("QuestProgress");
    return isNewDay;
}

}  // namespace quenby
