/*
 * Checks the stage scenes of a chapter in each language folder against the story's actors, the
 * commands, the blog and the stage. CheckChapter picks the files, and CheckSceneFile lets the
 * game's own reader go over the parsed document first, then uses the marks it leaves to find names
 * that it passed over. After that the items are walked from choices and responses down to single
 * lines, speakers and commands. A SceneCheck carries the context through all of this, and what is
 * found goes into the shared ContentReport under the scene's name.
 */
#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "stage/model/StoryCommands.h"
#include "story/model/NextSceneRules.h"
#include "story/model/SceneFile.h"
#include "story/model/StoryPaths.h"
#include "story/model/StoryState.h"
#include "tools/model/ContentChecks.h"
#include "tools/model/StageRecords.h"

namespace quenby::ContentChecks {
namespace {

using engine::XmlElement;

/// One scene file being checked.
struct SceneCheck {
    const StoryChapter& chapter;
    const StoryScene& scene;
    // Null when the stage file or the scene's record in it is missing; speakers are then not
    // compared with the stage.
    const StageRecord* stage;
    ContentReport& report;
    /// The speakers found missing from the stage so far: each is told once, at their first line in English.
    std::set<std::string>& offStage;

    // Naming the scene makes the report concern it, and CheckRoutes then does not judge the routes
    // through it.
    void Add(engine::Place place, std::string message) const {
        report.Add(place, std::move(message), scene.nameScene);
    }
};

std::string Listed(GlobalEnum::Names names) {
    return fmt::to_string(fmt::join(names, ", "));
}

/// How many letters must change to turn one into the other.
std::size_t Distance(std::string_view a, std::string_view b) {
    // One row of the edit distance table is enough, as each cell needs only its left, upper and
    // upper left neighbours. The cells are bytes, so a letter of several bytes can count more than
    // once. Two swapped letters cost 2: "SetTitel" is 2 away from "SetTitle".
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j) row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        // Keeps the upper left value, which the row has already overwritten by the time the next
        // cell needs it.
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            const std::size_t above = row[j];
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (a[i - 1] != b[j - 1])});
            diagonal = above;
        }
    }
    return row[b.size()];
}

/// The command of that name that is spelt most alike, when one is near enough to be meant.
std::optional<std::string_view> NearestCommand(std::string_view name) {
    const auto nearest = std::ranges::min_element(
        StoryCommands(), {}, [&](const StoryCommand& command) { return Distance(name, command.name); });
    // Commands are compared with their case, unlike the names in Nearest, and at most 2 changes
    // are allowed.
    if (Distance(name, nearest->name) > 2) return std::nullopt;
    return nearest->name;
}

/// " (is \"NAME\" meant?)" for the known name nearest to the written one, when it is near enough.
std::string Nearest(std::string_view name, const std::vector<std::string_view>& known) {
    // Case is ignored here, so "Actor" is at distance 0 from "actor", and up to 3 changes count as
    // near. An empty list of known names gives no hint.
    const auto nearest = std::ranges::min_element(known, {}, [&](std::string_view other) {
        return Distance(engine::Unicode::ToLower(name), engine::Unicode::ToLower(other));
    });
    if (nearest == known.end() ||
        Distance(engine::Unicode::ToLower(name), engine::Unicode::ToLower(*nearest)) > 3)
        return "";
    return fmt::format(" (is \"{}\" meant?)", *nearest);
}

void CheckNextScene(const SceneCheck& check, const ActionStory& action) {
    const std::string& target = action.listParameter.front();
    // A target that the next scene rules read for this scene need not name a scene. Any other must
    // exist in the chapter: "NextScene_12a" needs "scene_12a". IndexOfScene is taken to give at
    // least the size of the list when there is none.
    if (GlobalVariables::IsReadByRules(check.scene.nameScene, target) ||
        check.chapter.IndexOfScene("scene_" + target) < std::ssize(check.chapter.listStoryScene))
        return;
    check.Add(action.place,
              fmt::format("NextScene_{}: chapter {} has no scene_{}, so the chapter would end here, "
                          "unfinished",
                          target, check.chapter.name, target));
}

void CheckBlogPost(const SceneCheck& check, const ActionStory& action) {
    const auto post = engine::TryParseInt(action.listParameter.front());
    const auto posts = BlogPosts(check.report);
    // When the blog files cannot be counted there is nothing to compare with, so nothing is said.
    // With 5 posts in all chapters together, 0 to 4 pass and 5 is reported.
    if (!post || !posts || (*post >= 0 && *post < *posts)) return;
    check.Add(action.place,
              fmt::format("SetTitle_{}: there is no blog post {}: the blog files hold {}, counted from 0 "
                          "through all chapters",
                          *post, *post, *posts));
}

// Each step relies on the one before: the command must be known before its parameters can be
// judged, and CheckNextScene and CheckBlogPost take the first parameter without looking whether
// there is one. So a command yields at most one mistake here.
void CheckCommand(const SceneCheck& check, std::string_view written, engine::Place place) {
    if (written.empty()) {
        return check.Add(place, "an empty command: two \"#\" stand together, or one at an end of the action");
    }
    const ActionStory action(written, place);
    const StoryCommand* command = FindStoryCommand(action.function);
    if (!command) {
        const auto meant = NearestCommand(action.function);
        return check.Add(
            place, fmt::format("\"{}\" is no command, so \"{}\" would do nothing{}", action.function, written,
                               meant ? fmt::format(" (is \"{}\" meant?)", *meant) : ""));
    }
    if (const auto mistake = ParameterMistake(*command, action)) {
        return check.Add(place, fmt::format("{}: {}", written, *mistake));
    }
    if (action.function == "NextScene") CheckNextScene(check, action);
    if (action.function == "SetTitle") CheckBlogPost(check, action);
}

void CheckCommands(const SceneCheck& check, const XmlElement& element) {
    if (const engine::XmlAttribute* attribute = element.FindAttribute("action")) {
        for (const std::string& written : engine::Split(attribute->value, '#'))
            CheckCommand(check, written, attribute->place);
    }
}

void CheckSpeaker(const SceneCheck& check, const XmlElement& line) {
    const engine::XmlAttribute* actor = line.FindAttribute("actor");
    if (!actor) return check.Add(line.place, fmt::format("the <{}> names no actor", line.name));
    if (!GlobalVariables::Book().GetActorData(actor->value)) {
        // A translation that names another actor differs from the English, and is told so.
        if (!engine::Contains(actor->place.file, "/_usa/") || !check.report.IsFirst("actor " + actor->value))
            return;
        std::vector<std::string_view> actors;
        for (const auto& [name, data] : GlobalVariables::Book().dicActorsData) actors.push_back(name);
        // The index's reader stops at its first mistake, and the actors after it are missing because of it.
        return check.report.AddFollowing(
            actor->place,
            fmt::format("{} is no actor of the story (XML/StoryBook.xml), so their lines "
                        "would play with no change of speaker{}",
                        actor->value, Nearest(actor->value, actors)),
            "XML/StoryBook.xml", check.scene.nameScene);
    }
    // "Narator" needs no place on the stage, but must still be an actor of the story. The
    // insertion into offStage stands last, so a speaker is noted only when the mistake is really
    // added.
    if (check.stage && actor->value != "Narator" && !check.stage->actors.contains(actor->value) &&
        engine::Contains(actor->place.file, "/_usa/") && check.offStage.insert(actor->value).second) {
        // A mistake of the stage file itself explains it.
        check.report.AddFollowing(
            actor->place,
            fmt::format("{} does not stand on the stage of {} ({}), so their lines would play "
                        "with no change of speaker",
                        actor->value, check.scene.nameScene, ResourceName(check.stage->place.ToString())),
            ResourceName(check.stage->place.file), check.scene.nameScene);
    }
}

/// The words of a line, a question or an answer: some, and a thought closed.
void CheckWords(const SceneCheck& check, const XmlElement& element) {
    const std::string_view text = engine::Trim(element.text);
    if (text.empty()) return check.Add(element.place, fmt::format("the <{}> has no text", element.name));
    // Each thought takes a pair of "#": "#Why?#" has two and passes, "#Why?" has one and is
    // reported.
    if (std::ranges::count(text, '#') % 2 == 1) {
        check.Add(
            element.place,
            "a thought is not closed: the text has an odd number of \"#\", so it would show them as written");
    }
}

/// The names that a reader looked up in a document: the attributes by the element's name, and the children by
/// the parent's.
class ReadNames {
public:
    // The names are views into the document, so the root must outlive this object. It must be
    // built after the game's reader has run and before the check looks up anything itself, or the
    // check's own lookups would count as read.
    explicit ReadNames(const XmlElement& root) { Gather(root); }

    const std::vector<std::string_view>& AttributesOf(std::string_view element) const {
        return Of(attributes, element);
    }
    const std::vector<std::string_view>& ChildrenOf(std::string_view element) const {
        return Of(children, element);
    }

private:
    using Names = std::map<std::string, std::vector<std::string_view>, std::less<>>;

    static const std::vector<std::string_view>& Of(const Names& names, std::string_view element) {
        // Static, because the caller gets a reference that must stay valid when the element's name
        // was never met.
        static const std::vector<std::string_view> none;
        const auto found = names.find(element);
        return found == names.end() ? none : found->second;
    }

    static void Note(std::vector<std::string_view>& names, std::string_view name) {
        if (std::ranges::count(names, name) == 0) names.push_back(name);
    }

    void Gather(const XmlElement& element) {
        for (const engine::XmlAttribute& attribute : element.attributes) {
            if (attribute.isRead) Note(attributes[element.name], attribute.name);
        }
        for (const XmlElement& child : element.children) {
            // What the reader passed over is not entered, so names inside it do not become
            // suggestions.
            if (!child.isRead) continue;
            Note(children[element.name], child.name);
            Gather(child);
        }
    }

    Names attributes, children;
};

/// The names that the reader read in elements of that name, and those that it looked for in this one.
std::vector<std::string_view> Sought(const std::vector<std::string_view>& read,
                                     const std::vector<std::string>& missed) {
    // The views of the missed names point into the element, which must live as long as the result.
    std::vector<std::string_view> names = read;
    names.insert(names.end(), missed.begin(), missed.end());
    return names;
}

/// What the scene reader passed over: a writer's slip, told with the nearest name that the reader read or
/// looked for in the same place. Where the reader stopped short, only a slip that explains why: a name near
/// one that it looked for and did not find.
void CheckUnread(const SceneCheck& check, const XmlElement& element, const ReadNames& read, bool isWhole) {
    const auto isSlip = [&](std::string_view name, const std::vector<std::string>& missed) {
        // Once the reader has stopped, everything after that point is unread without being wrong.
        // If it missed "emotion", an unread "emotoin" is 2 changes away and is told, while
        // "colour" is too far off and is not.
        return isWhole || !Nearest(name, {missed.begin(), missed.end()}).empty();
    };
    for (const engine::XmlAttribute& attribute : element.attributes) {
        if (attribute.isRead || !isSlip(attribute.name, element.missedAttributes)) continue;
        // The first attribute told ends the look at this element, its children included.
        return check.Add(attribute.place,
                         fmt::format("{}=\"{}\" is no attribute of <{}>, so it would be left out{}",
                                     attribute.name, attribute.value, element.name,
                                     Nearest(attribute.name, Sought(read.AttributesOf(element.name),
                                                                    element.missedAttributes))));
    }
    for (const XmlElement& child : element.children) {
        if (child.isRead) {
            CheckUnread(check, child, read, isWhole);
        } else if (isSlip(child.name, element.missedChildren)) {
            check.Add(child.place,
                      fmt::format("<{}> is no element of a scene file, so it would be left out{}", child.name,
                                  Nearest(child.name,
                                          Sought(read.ChildrenOf(element.name), element.missedChildren))));
        }
    }
}

// Serves questions as well as lines, since both need words, a speaker and an emotion.
void CheckLine(const SceneCheck& check, const XmlElement& line) {
    CheckWords(check, line);
    CheckSpeaker(check, line);
    const engine::XmlAttribute* emotion = line.FindAttribute("emotion");
    // A missing emotion stops the reader, while an unknown one only leaves the face as it was, so
    // the two are told differently.
    if (!emotion) {
        check.Add(
            line.place,
            fmt::format("the <{}> has no emotion, so the rest of the scene would be left out", line.name));
    } else if (!GlobalEnum::IsMember<ActorEmotion>(emotion->value)) {
        check.Add(
            emotion->place,
            fmt::format("emotion=\"{}\" is no emotion, so the speaker's face would not change. The emotions "
                        "are {}",
                        emotion->value, Listed(GlobalEnum::NamesOf<ActorEmotion>())));
    }
    CheckCommands(check, line);
}

/// A choice has its question, and each answer leads to one of its responses.
void CheckChoice(const SceneCheck& check, const XmlElement& item) {
    if (!item.FindChild("question"))
        check.Add(item.place, "the choice has no <question>, so the rest of the scene would be left out");
    // Responses are counted by their position in the choice, and the answers are held against this
    // count, not against the index attributes.
    const auto responses = std::ssize(item.Children("storyItem"));
    for (const XmlElement* response : item.Children("storyItem")) {
        if (!engine::TryParseInt(response->AttributeOr("index", "")))
            check.Add(response->place,
                      "the response has no index=\"N\", so the rest of the scene would be left out");
    }
    const std::vector<const XmlElement*> answers = item.Children("answer");
    if (answers.empty()) check.Add(item.place, "the choice has no <answer>, so the player could not go on");
    if (const XmlElement* question = item.FindChild("question")) {
        // The question's commands are checked in general by CheckLine; here only the answer number
        // of ChoiceBuy is compared, as it needs the choice around it.
        for (const std::string& written : engine::Split(question->AttributeOr("action", ""), '#')) {
            if (!written.starts_with("ChoiceBuy_")) continue;
            const ActionStory action(written, question->place);
            const auto answer = action.function == "ChoiceBuy" && !action.listParameter.empty()
                                    ? engine::TryParseInt(action.listParameter.front())
                                    : std::nullopt;
            // A choice without answers has already been reported, so its numbers are not judged
            // again. With 2 answers, ChoiceBuy_1 passes and ChoiceBuy_2 is reported.
            if (answer && !answers.empty() && (*answer < 0 || *answer >= std::ssize(answers))) {
                // The attribute is surely there, since the command was split from its value.
                check.Add(question->FindAttribute("action")->place,
                          fmt::format("{}: the choice has no answer {}: it has {}, counted from 0", written,
                                      *answer, answers.size()));
            }
        }
    }
    for (const XmlElement* answer : answers) {
        const auto response = engine::TryParseInt(answer->AttributeOr("idResponse", ""));
        if (!response) {
            check.Add(answer->place,
                      "the answer has no idResponse=\"N\", so the rest of the scene would be left out");
        } else if (*response < 0 || *response >= responses) {
            // With 3 responses, 0 to 2 are good and idResponse="3" is reported.
            check.Add(answer->place, fmt::format("idResponse=\"{}\" leads to no response: the choice has {}, "
                                                 "counted from 0",
                                                 *response, responses));
        }
    }
}

/// The kinds of item that may stand at the top of a scene.
std::string TopKinds() {
    std::vector<std::string_view> kinds;
    for (const std::string_view name : GlobalEnum::NamesOf<StoryItemType>()) {
        // The parser itself is asked, so the kinds named in the message stay in step with what it
        // accepts.
        if (Parser::CanStandAtTop(GlobalEnum::GetEnumType<StoryItemType>(name))) kinds.push_back(name);
    }
    return fmt::to_string(fmt::join(kinds, ", "));
}

void CheckItem(const SceneCheck& check, const XmlElement& item) {
    const std::string name = item.AttributeOr("type", "");
    // Membership is tested first, so that only known names are converted.
    const auto type = GlobalEnum::IsMember<StoryItemType>(name)
                          ? std::optional(GlobalEnum::GetEnumType<StoryItemType>(name))
                          : std::nullopt;
    if (!type) {
        check.Add(item.place,
                  fmt::format("type=\"{}\" is no kind of item, so the game would stop reading {} here and "
                              "leave out this item and all after it. The kinds are {}",
                              name, check.scene.nameScene, TopKinds()));
    } else if (!Parser::CanStandAtTop(*type)) {
        check.Add(item.place,
                  fmt::format("an item of type=\"{}\" belongs inside a choice, so the game would stop "
                              "reading {} here and leave out this item and all after it",
                              name, check.scene.nameScene));
    }
    // The content is checked even when the type is wrong, so that a writer sees the item's other
    // mistakes in the same run.
    for (const XmlElement* line : item.Children("line")) CheckLine(check, *line);
    for (const XmlElement* question : item.Children("question")) CheckLine(check, *question);
    if (type && IsChoice(*type)) CheckChoice(check, item);
    // Answers are checked for words and commands only, as they need no actor or emotion.
    for (const XmlElement* answer : item.Children("answer")) {
        CheckWords(check, *answer);
        CheckCommands(check, *answer);
    }
    for (const XmlElement* response : item.Children("storyItem")) {
        for (const XmlElement* line : response->Children("line")) CheckLine(check, *line);
    }
}

/// The game's own reader over the file, as play reads it; whether it read every item.
bool ReadAsPlayed(const SceneCheck& check, const XmlElement& root) {
    // The reader fills a copy, so the story's own scene stays as it is. The list is emptied
    // because the copy may bring items from an earlier reading.
    StoryScene scene = check.scene;
    scene.listStoryItems.clear();
    return Parser::ReadXMLScene(scene, root);
}

void CheckSceneFile(const SceneCheck& check, const std::string& path) {
    try {
        // The text is checked before it is parsed, so its mistakes are reported even when LoadXml
        // then throws.
        if (const auto text = engine::Resources::LoadText(path))
            CheckText(path + ".xml", *text, check.report);
        const XmlElement root = engine::LoadXml(path);
        // Before the check's own look, which would note what it reads as read.
        const bool isWhole = ReadAsPlayed(check, root);
        CheckUnread(check, root, ReadNames(root), isWhole);
        if (root.Children("storyItem").empty()) {
            check.Add(root.place, fmt::format("the scene has no <storyItem>, so {} could not be played",
                                              check.scene.nameScene));
        }
        for (const XmlElement* item : root.Children("storyItem")) CheckItem(check, *item);
    } catch (const engine::Fault& fault) {
        // A fault ends the check of this file only; the caller goes on with the next folder.
        check.report.AddFault(fault.what(), path + ".xml", check.scene.nameScene);
    }
}

/// A stage scene that has the lines of a chat, but not its messages, is read as a scene file, and fails.
bool LacksItsMessages(const StoryScene& scene, const XmlElement& entry, ContentReport& report) {
    const auto english =
        engine::Resources::FindText(SceneFilePath(scene.nameChapter, scene.nameScene, "_usa"));
    // An English file that ends in .txt is what marks the lines of a chat. The caller has already
    // ruled out scenes that count as chats.
    if (!english || english->extension() != ".txt") return false;
    report.Add(
        entry.place,
        fmt::format("{} has the lines of a chat ({}) but not its messages ({}.json), so it would be read "
                    "as a scene file, and fail",
                    scene.nameScene,
                    ResourceName(SceneFilePath(scene.nameChapter, scene.nameScene, "_usa")) + ".txt",
                    ResourceName(ChatFilePath(scene.nameChapter, scene.nameScene))),
        scene.nameScene);
    return true;
}

}  // namespace

void CheckChapter(const StoryChapter& chapter, int position, const XmlElement& entry, ContentReport& report) {
    // Stage files count from 1 and positions from 0: the first chapter, at position 0, has
    // Stages/1.xml.
    const auto stage = ReadStageRecords(position + 1, report);
    bool hasStageScene = false;
    for (const auto& scene : chapter.listStoryScene) {
        if (scene->IsBlog()) continue;
        const XmlElement& sceneEntry = EntryOf(entry, scene->nameScene);
        if (GlobalVariables::IsChatScene(scene->nameChapter, scene->nameScene)) {
            CheckChat(*scene, sceneEntry, report);
            continue;
        }
        if (LacksItsMessages(*scene, sceneEntry, report)) continue;
        hasStageScene = true;
        // Without a stage this iterator points nowhere, so each use below asks for the stage
        // first.
        const auto record = stage ? stage->find(scene->nameScene) : StageRecords::const_iterator();
        if (stage && record == stage->end()) {
            // A stage file that its reader cannot read through may hold it all the same.
            report.AddFollowing(sceneEntry.place,
                                fmt::format("{} has no record in Stages/{}.xml, so the player would wait "
                                            "behind the closed cover",
                                            scene->nameScene, position + 1),
                                fmt::format("Stages/{}.xml", position + 1), scene->nameScene);
        }
        // Shared by all language folders of one scene and new for the next, so a speaker missing
        // from two scenes is told in both.
        std::set<std::string> offStage;
        const SceneCheck check{chapter, *scene, stage && record != stage->end() ? &record->second : nullptr,
                               report, offStage};
        for (const std::string& folder : StoryFolders(chapter.name)) {
            if (const auto path = FileIn(chapter.name, scene->nameScene, folder)) {
                // A copy of the English file is skipped, or each of its mistakes would be told
                // again for that language.
                if (!IsEnglishCopy(chapter.name, scene->nameScene, *path)) CheckSceneFile(check, *path);
            } else if (folder == "_usa") {
                // Only the English file must exist. Another folder without a file of its own is
                // passed over in silence.
                const std::string english = SceneFilePath(chapter.name, scene->nameScene, folder);
                report.Add(sceneEntry.place,
                           fmt::format("{} has no file {}.xml", scene->nameScene, ResourceName(english)),
                           scene->nameScene);
            }
        }
    }
    // A missing stage is told once for the chapter instead of for each scene, and not at all when
    // the chapter has only blogs and chats, which need no stage.
    if (hasStageScene && !stage) {
        report.Add(entry.place,
                   fmt::format("chapter {} has no stage: Stages/{}.xml is missing, so the chapter would "
                               "go straight to the end menu",
                               chapter.name, position + 1));
    }
}

}  // namespace quenby::ContentChecks
