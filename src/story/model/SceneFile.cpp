/*
 * Builds a scene's items from its XML file. `ReadXMLScene` names the scene in the shared
 * `sceneName`, resets `storyItemNum` and lets `ReadItems` append one item after another; the
 * helpers that build items read both globals, so these must be set first. Faults are caught here
 * and reported, which leaves the scene partly filled. `CountStoryItemsTo` does not use the built
 * items but loads the file again and numbers its elements.
 */
#include "story/model/SceneFile.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/core/Xml.h"
#include "story/model/StoryPaths.h"
#include "story/model/StoryState.h"

namespace quenby::Parser {
namespace {

using engine::XmlElement;
namespace Log = engine::Log;

std::optional<XmlElement> LoadSceneFile(const StoryScene& scene) {
    const std::string path = SceneFilePath(scene.nameChapter, scene.nameScene);
    // Asked first so that a missing file is only logged, while one that cannot be parsed is
    // reported as a fault. The caller gets an empty result for both.
    if (!engine::Resources::FindText(path)) {
        Log::Error(path + ".xml: the scene file is missing");
        return std::nullopt;
    }
    try {
        return engine::LoadXml(path);
    } catch (const engine::Fault& fault) {
        engine::Faults::Report("scene file", fault.what());
        return std::nullopt;
    }
}

void LogAt(const XmlElement& element, std::string_view message) {
    Log::Error(fmt::format("{} ({})", message, element.place.ToString()));
}

std::vector<ActionStory> GetActions(const XmlElement& element) {
    std::vector<ActionStory> actions;
    if (const engine::XmlAttribute* attribute = element.FindAttribute("action")) {
        // An attribute "a#b" gives two actions. Both carry the attribute's place, so a message
        // about either can point to the file.
        for (const std::string& piece : engine::Split(attribute->value, '#'))
            actions.emplace_back(piece, attribute->place);
    }
    return actions;
}

std::shared_ptr<Line> GetLine(const XmlElement& xmlLine) {
    return std::make_shared<Line>(
        Line{.textLine = xmlLine.WholeText(),
             .actor = xmlLine.Attribute("actor"),
             .emotion = GlobalEnum::GetEnumType<ActorEmotion>(xmlLine.Attribute("emotion"), xmlLine.place),
             .actions = GetActions(xmlLine),
             .place = xmlLine.place});
}

/// The scene reports itself to analytics through the opening line of its first item.
void MarkOpeningLine(Line& line) {
    // The number is still 0 while the first item is being built, because `ReadItems` raises it
    // only after appending. A skipped "TheEnd" does not raise it.
    if (storyItemNum == 0) line.actions.emplace_back(fmt::format("AnalitcStoryItem_{}_0", sceneName));
}

template <class Item>
std::shared_ptr<Item> GetLines(const XmlElement& xmlItem) {
    auto item = std::make_shared<Item>();
    for (const XmlElement* xmlLine : xmlItem.Children("line")) item->listLines.push_back(GetLine(*xmlLine));
    return item;
}

std::shared_ptr<StoryLine> GetStoryLine(const XmlElement& xmlItem) {
    return GetLines<StoryLine>(xmlItem);
}

std::shared_ptr<Narator> GetNarator(const XmlElement& xmlItem) {
    return GetLines<Narator>(xmlItem);
}

std::shared_ptr<Response> GetResponse(const XmlElement& xmlItem) {
    // Its place in the choice says what it is.
    xmlItem.PassOver("type");
    auto response = GetLines<Response>(xmlItem);
    response->index = xmlItem.IntAttribute("index");
    return response;
}

std::shared_ptr<Answer> GetAnswer(const XmlElement& xmlAnswer) {
    return std::make_shared<Answer>(
        Answer{xmlAnswer.WholeText(), xmlAnswer.IntAttribute("idResponse"), GetActions(xmlAnswer)});
}

std::shared_ptr<Choices> GetChoices(const XmlElement& xmlItem, StoryItemType type) {
    auto choice = std::make_shared<Choices>(type);
    choice->question = GetLine(xmlItem.Child("question"));
    // Responses are read before the answers, because each answer is checked against the finished
    // list.
    for (const XmlElement* xmlResponse : xmlItem.Children("storyItem")) {
        choice->listResponses.push_back(GetResponse(*xmlResponse));
    }
    for (const XmlElement* xmlAnswer : xmlItem.Children("answer")) {
        const int response = choice->listAnswers.emplace_back(GetAnswer(*xmlAnswer))->idResponse;
        // `idResponse` is a position in `listResponses`, not the response's own `index`. With two
        // responses, 0 and 1 pass; 2 or -1 is logged, and the answer stays in the list.
        if (!EntryAt(choice->listResponses, response)) {
            LogAt(*xmlAnswer, fmt::format("Ne postoji responese: {}", response));
        }
    }
    return choice;
}

/// Empty for a type that cannot stand at the top of a scene.
std::shared_ptr<StoryItem> GetItem(const XmlElement& xmlItem, StoryItemType type) {
    // "TheEnd" passes this test too, but `ReadItems` drops it before calling, so it does not reach
    // the line reader below.
    if (!CanStandAtTop(type)) return nullptr;
    if (IsChoice(type)) {
        const auto choice = GetChoices(xmlItem, type);
        MarkOpeningLine(*choice->question);
        return choice;
    }
    const auto item = type == StoryItemType::Narator ? GetNarator(xmlItem) : GetStoryLine(xmlItem);
    // A first item without lines has nowhere to put the mark. It still counts as an item, so the
    // next one does not get the mark either.
    if (!item->listLines.empty()) MarkOpeningLine(*item->listLines.front());
    return item;
}

/// Whether every item was read.
bool ReadItems(const XmlElement& root, StoryScene& scene) {
    for (const XmlElement* xmlItem : root.Children("storyItem")) {
        const std::string& typeName = xmlItem->Attribute("type");
        const auto type = GlobalEnum::GetEnumType<StoryItemType>(typeName, xmlItem->place);
        if (type == StoryItemType::TheEnd) {
            Log::Info("Preskacemo THE END, sekciju, ipak nam nije potrebna");
            continue;
        }
        auto item = GetItem(*xmlItem, type);
        if (!item) {
            LogAt(*xmlItem, "Nije ni jedan od tipova: " + typeName);
            // Ends the whole reading, not just this item; what follows in the file is left unread.
            return false;
        }
        scene.listStoryItems.push_back(std::move(item));
        // Raised after the item is built and appended, so during the building it equals the number
        // of items before this one.
        ++storyItemNum;
    }
    return true;
}

// Looks at direct children only. A response's line is therefore not found through the choice
// around it, which lets `CountStoryItemsTo` give the response its own number.
bool HoldsText(const XmlElement& xmlItem, std::string_view childName, std::string_view text) {
    return std::ranges::any_of(xmlItem.children, [&](const XmlElement& child) {
        return child.name == childName && child.WholeText() == text;
    });
}

}  // namespace

bool CanStandAtTop(StoryItemType type) {
    return IsChoice(type) || type == StoryItemType::Narator || type == StoryItemType::StoryLine ||
           type == StoryItemType::TheEnd;
}

void ReadXMLScene(StoryScene& tempScene) {
    if (tempScene.IsBlog()) return;
    // Reading again would append the same items a second time. The return comes before the globals
    // are set, so they still describe the scene read last.
    if (!tempScene.listStoryItems.empty()) {
        return Log::Info(fmt::format("lista je puna {}", tempScene.listStoryItems.size()));
    }
    // Set before the chat test and the loading, so a scene that stays empty is also named, with 0
    // items.
    storyItemNum = 0;
    sceneName = tempScene.Id();
    if (GlobalVariables::IsChatScene(tempScene.nameChapter, tempScene.nameScene)) return;
    if (const auto root = LoadSceneFile(tempScene)) ReadXMLScene(tempScene, *root);
}

bool ReadXMLScene(StoryScene& tempScene, const XmlElement& root) {
    // Repeated here because callers can enter with their own document. The list is not cleared, so
    // the items are added to those already present.
    storyItemNum = 0;
    sceneName = tempScene.Id();
    try {
        return ReadItems(root, tempScene);
    } catch (const engine::Fault& fault) {
        engine::Faults::Report("scene file", fault.what());
        return false;
    }
}

int CountStoryItemsTo(std::string_view line) {
    const auto scene = GlobalVariables::Book().GetCurrentScene();
    const auto root = scene ? LoadSceneFile(*scene) : std::nullopt;
    int number = -1;
    if (!root) return number;
    for (const XmlElement* xmlItem : root->Children("storyItem")) {
        // Responses take numbers of their own: after item 0, a choice is 1, its two responses are
        // 2 and 3, and the next item is 4. A "TheEnd" element is counted as well, unlike in
        // `storyItemNum`.
        ++number;
        if (HoldsText(*xmlItem, "line", line) || HoldsText(*xmlItem, "question", line)) return number;
        for (const XmlElement* xmlResponse : xmlItem->Children("storyItem")) {
            ++number;
            if (HoldsText(*xmlResponse, "line", line)) return number;
        }
    }
    return number;
}

std::vector<std::shared_ptr<StoryScene>> GetStoryChapter(int chNum) {
    // Turns the number into an index. Number 0 becomes -1, for which `EntryAt` gives nothing, and
    // so ends in the fault.
    const auto chapter = EntryAt(GlobalVariables::Book().listChapter, chNum - 1);
    if (!chapter) throw engine::Fault(fmt::format("the story has no chapter {}", chNum));
    return chapter->listStoryScene;
}

TextMap<std::vector<int>> ReturnChoices(int currentChapter) {
    TextMap<std::vector<int>> responses;
    // Index 0 asks for number 2, which is the chapter at index 1. For the last chapter there is no
    // following one, and the call throws.
    for (const auto& scene : GetStoryChapter(currentChapter + 2)) {
        responses.emplace(scene->nameScene, ResponsesInScene(scene->nameScene));
    }
    return responses;
}

std::vector<int> ResponsesInScene(std::string_view /*nameScene*/) {
    return {};
}

}  // namespace quenby::Parser
