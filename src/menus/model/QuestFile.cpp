/*
 * Reads the quest catalogue from XML and hands out one quest as a shared copy. Drawing stores the
 * drawn id, by which the ongoing path later finds the same entry again. The file is read anew on
 * each call, so the texts follow the language chosen at that moment.
 */
#include "menus/model/QuestFile.h"

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"
#include "localisation_sound/model/ChosenLanguage.h"
#include "story/model/Project.h"
#include "story/model/SaveManager.h"

namespace quenby {
namespace {

using engine::XmlElement;

// Languages are the outer loop, so a text in the chosen one wins even when the "_usa" text stands
// earlier. With neither, the result is empty.
std::string TextOf(const XmlElement& quest, std::string_view name) {
    for (const std::string& language : {chosenLanguage, std::string("_usa")}) {
        for (const XmlElement* text : quest.Children(name)) {
            if (text->AttributeOr("lang", "") == language) return text->text;
        }
    }
    return {};
}

int NumberOf(const XmlElement& quest, std::string_view name) {
    const XmlElement& element = quest.Child(name);
    const std::optional<int> number = engine::TryParseInt(element.text);
    // The dereference below relies on Fail leaving the function.
    if (!number) element.place.Fail("<" + element.name + "> is not a whole number");
    return *number;
}

struct Entry {
    int id;
    Quest quest;
};

Entry ReadEntry(const XmlElement& element) {
    Quest quest;
    quest.title = TextOf(element, "title");
    quest.description = TextOf(element, "content");
    quest.goal = NumberOf(element, "goal");
    quest.reward = NumberOf(element, "reward");
    quest.SetQuestType(NumberOf(element, "type"));
    return {element.IntAttribute("id"), quest};
}

std::vector<Entry> ReadCatalogue() {
    try {
        const XmlElement root = engine::LoadXml(GlobalVariables::XmlPath("Quests"));
        std::vector<Entry> entries;
        for (const XmlElement* element : root.Children("quest")) entries.push_back(ReadEntry(*element));
        return entries;
    } catch (const engine::Fault& fault) {
        // All or nothing: a fault in one entry also drops those read before it.
        engine::Log::Error(std::string("There is no quest today: ") + fault.what());
        return {};
    }
}

std::shared_ptr<Quest> FindQuest(const std::vector<Entry>& catalogue, int id) {
    for (const Entry& entry : catalogue) {
        if (entry.id == id) return std::make_shared<Quest>(entry.quest);
    }
    return nullptr;
}

}  // namespace

std::shared_ptr<Quest> Parser::GetRandomQuest() {
    const std::vector<Entry> catalogue = ReadCatalogue();
    // Cleared before the test for an empty catalogue, so a day without a quest resets them too.
    SaveManager::SetInt("QuestProgress", 0);
    SaveManager::SetInt("QuestClaimedToday", 0);
    engine::Log::Info("Ima kvesta: " + std::to_string(catalogue.size()));
    if (catalogue.empty()) return nullptr;
    // This draws an id, not a position: with 5 entries it is 0 to 4, so the ids in the file should
    // run from 0 without gaps. An id without an entry gives a blank quest and leaves the saved id
    // alone.
    const int id = engine::Random::Fresh().Below(static_cast<int>(catalogue.size()));
    const std::shared_ptr<Quest> quest = FindQuest(catalogue, id);
    if (!quest) return std::make_shared<Quest>();
    SaveManager::SetInt("CurrentQuest", id);
    return quest;
}

std::shared_ptr<Quest> Parser::GetOnGoingQuest() {
    const std::shared_ptr<Quest> quest = FindQuest(ReadCatalogue(), SaveManager::GetInt("CurrentQuest"));
    if (quest) quest->claimed = SaveManager::GetInt("QuestClaimedToday") == 1;
    return quest;
}

}  // namespace quenby
