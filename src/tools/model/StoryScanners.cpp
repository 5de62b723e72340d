/*
 * Turns a scene's packed XML into its actions, its speakers or its count of moments.
 * LoadUnlessChat decides first whether the text can be read as XML, and VisitElements then hands
 * the elements to a callback that collects or counts. When there is no XML, GetSceneActionData
 * goes on to the chat file, while the readers of spoken lines give an empty list or zero.
 */
#include "tools/model/StoryScanners.h"

#include <algorithm>

#include <fmt/format.h>

#include "chat_content/model/ChatFile.h"
#include "engine/core/Fault.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "story/model/StoryIndexFile.h"
#include "story/model/StoryPaths.h"
#include "story/model/StoryState.h"

namespace quenby::Parser {
namespace {

using engine::XmlElement;

/// The chat scene file that belongs to the scene file at `path`.
std::string ChatPathFor(std::string_view path) {
    // A piece counts as a language folder when it has at most four characters and an underscore,
    // so "A/_usa/Scene1" becomes "A/JSON/Scene1".
    std::vector<std::string> pieces = engine::Split(path, '/');
    const auto isLanguage = [](const std::string& piece) {
        return piece.size() < 5 && engine::Contains(piece, "_");
    };
    std::ranges::replace_if(pieces, isLanguage, "JSON");
    return fmt::to_string(fmt::join(pieces, "/"));
}

/// Nothing when the text is not XML, which is logged unless the scene is a chat scene.
std::optional<XmlElement> LoadUnlessChat(std::string_view path) {
    const std::string fileName = fmt::format("{}.xml", path);
    const auto text = engine::Resources::LoadText(path);
    // Throwing keeps a missing file apart from the empty result, which callers take to mean a
    // chat.
    if (!text) throw engine::Fault(fileName + ": the file is missing");
    // Chat lines may hold rich-text tags, which alone would pass for a document.
    if (engine::Resources::FindText(ChatPathFor(path)) && !engine::Contains(*text, "<storyItem"))
        return std::nullopt;
    try {
        return engine::ParseXml(*text, fileName);
    } catch (const engine::Fault& fault) {
        // After logging, the caller gets the same empty result as for a chat, so
        // GetSceneActionData will still try the chat file.
        engine::Log::Error(fault.what());
        return std::nullopt;
    }
}

/// For each item: its children of those names, name by name, then the lines of its responses.
template <class Visit>
void VisitElements(const XmlElement& root, std::initializer_list<std::string_view> names, Visit visit) {
    // The order follows the names and not the document: with "line" before "question", an item's
    // lines come first even where a question stands above them. Responses are the items directly
    // inside an item, and their own nested items are not entered.
    for (const XmlElement* item : root.Children("storyItem")) {
        for (const std::string_view name : names) {
            for (const XmlElement* element : item->Children(name)) visit(*element);
        }
        for (const XmlElement* response : item->Children("storyItem")) {
            for (const XmlElement* line : response->Children("line")) visit(*line);
        }
    }
}

template <class Visit>
void VisitSpokenLines(const StoryScene& scene, std::string_view language, Visit visit) {
    // Nothing is visited then, so the callers return no actors or a count of 0.
    if (language.empty()) return engine::Log::Info("Jezik nije odabran!");
    const auto root = LoadUnlessChat(SceneFilePath(scene.nameChapter, scene.nameScene, language));
    if (root) VisitElements(*root, {"line", "question"}, visit);
}

/// A step of the running moment starts none, and neither does the video: they have no record of their own.
bool StartsMoment(std::string_view actions) {
    // The pieces between '#' are judged one by one, but "Off" is sought in the whole text.
    // "MomentAnimStay1#MomentAnimStayAction" starts a moment through its first piece, while an
    // "Off" in either piece would cancel both.
    const auto isStart = [](const std::string& action) {
        return engine::Contains(action, "MomentAnimStay") && !engine::Contains(action, "Action") &&
               !engine::Contains(action, "Video");
    };
    return !engine::Contains(actions, "Off") && std::ranges::any_of(engine::Split(actions, '#'), isStart);
}

}  // namespace

std::string FormPath(std::string_view s) {
    return SceneFilePath(GlobalVariables::Book().GetChapterForScene(s), s, "_usa");
}

SceneActionData GetSceneActionData(std::string_view path) {
    SceneActionData actions;
    if (const auto root = LoadUnlessChat(path)) {
        VisitElements(*root, {"line", "question", "answer"},
                      [&](const XmlElement& element) { actions.AddActionsForElement(element); });
        return actions;
    }
    // Reached both for chats and for scenes whose XML could not be parsed.
    const ChatData data = LoadChatData(ChatPathFor(path));
    for (const Chat& message : data.chat)
        std::ranges::copy(message.actions, std::back_inserter(actions.otherActionList));
    return actions;
}

std::vector<std::string> GetNextActionsInScene(std::string_view s) {
    return GetSceneActionData(FormPath(s)).nextActionList;
}

std::vector<std::string> ReadSceneActors(const StoryScene& scene, std::string_view language) {
    std::vector<std::string> actors;
    VisitSpokenLines(scene, language, [&](const XmlElement& line) {
        // The narrator is left out by this exact spelling, and a line without an actor attribute
        // adds nobody.
        const engine::XmlAttribute* actor = line.FindAttribute("actor");
        if (actor && actor->value != "Narator") CheckForDoubleValue(actors, actor->value);
    });
    return actors;
}

int ReadSceneMoments(const StoryScene& scene, std::string_view language) {
    int count = 0;
    VisitSpokenLines(scene, language, [&](const XmlElement& line) {
        if (StartsMoment(line.AttributeOr("action", ""))) ++count;
    });
    return count;
}

std::optional<ActorData> ReadTestActor() {
    const XmlElement root = engine::LoadXml(GlobalVariables::XmlPath("CharacterEmotions"));
    const XmlElement* actor = root.FindChild("actor");
    return actor ? std::optional(GetActor(*actor)) : std::nullopt;
}

void CheckForDoubleValue(std::vector<std::string>& values, std::string_view value) {
    // The linear search keeps the values in the order of their first appearance, which
    // ReadSceneActors relies on.
    if (std::ranges::find(values, value) == values.end()) values.emplace_back(value);
}

}  // namespace quenby::Parser
