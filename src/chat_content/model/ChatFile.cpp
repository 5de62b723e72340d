/*
 * Turns a scene's JSON file into a message tree and checks it against the scene's lines before it
 * is played. Reading and checking are two passes over the same shape: ReadBranch and ReadMessage
 * call each other to build the tree, then CheckBranch and CheckMessage do so to test it. Both
 * carry a TreePlace down, so that a Fault can name the exact message.
 */
#include "chat_content/model/ChatFile.h"

#include <algorithm>
#include <limits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "story/model/StoryPaths.h"

namespace quenby {
namespace {

using Json = nlohmann::json;

/// Where a message stands in its file, such as "scene_5.json: chat[3].answer[0].chat[1]".
struct TreePlace {
    std::string text;
    int depth = 0;

    // From "scene_5.json: ", Message(3) gives "scene_5.json: chat[3]", and Branch(0) of that gives
    // "scene_5.json: chat[3].answer[0]." with the depth raised from 0 to 1.
    TreePlace Message(std::size_t index) const { return {fmt::format("{}chat[{}]", text, index), depth}; }
    TreePlace Branch(std::size_t index) const {
        return {fmt::format("{}.answer[{}].", text, index), depth + 1};
    }
    [[noreturn]] void Fail(std::string_view what) const {
        throw engine::Fault(fmt::format("{}: {}", text, what));
    }
};

TreePlace RootOf(std::string_view path) {
    return {fmt::format("{}.json: ", path)};
}

/// Whether the numbers in the value fit an `int`, as line numbers must; JSON allows any.
bool FitsInts(const Json& value) {
    using Limits = std::numeric_limits<int>;
    // Lists are checked entry by entry; values that are not numbers pass here and are left to the
    // type check in Field.
    if (value.is_array()) return std::ranges::all_of(value, FitsInts);
    return !value.is_number() ||
           (value.get<double>() >= Limits::min() && value.get<double>() <= Limits::max());
}

template <class T>
T Field(const Json& record, const char* name, const TreePlace& place) {
    const auto found = record.find(name);
    // The JSON library would convert 3000000000 to an int without an error, so the range is tested
    // before the value is read.
    if (found != record.end() && !FitsInts(*found))
        place.Fail(fmt::format("\"{}\" holds a number out of range ({})", name, found->dump()));
    try {
        // A missing key gives an empty or zero value. A wrong type, or a record that is not an
        // object, throws and is reported with its place.
        return record.value(name, T());
    } catch (const Json::exception& error) {
        place.Fail(fmt::format("\"{}\" cannot be read ({})", name, error.what()));
    }
}

/// The entries of a list of records, without copying them.
const Json& Records(const Json& record, const char* name, const TreePlace& place) {
    // Static, because the function returns a reference to it when the list is missing.
    static const Json none = Json::array();
    // The key is tested first, as reading a missing one from a constant object is undefined.
    const Json& list = record.contains(name) ? record[name] : none;
    if (!record.is_object() || !list.is_array())
        place.Fail(fmt::format("\"{}\" is not a list in an object", name));
    return list;
}

ChatData ReadBranch(const Json& json, const TreePlace& place);

Chat ReadMessage(const Json& json, const TreePlace& place) {
    Chat message{.actor = Field<std::string>(json, "actor", place),
                 .actions = Field<std::vector<std::string>>(json, "actions", place),
                 .emoticon = Field<std::vector<std::string>>(json, "emoticon", place),
                 .text = Field<int>(json, "text", place)};
    // The cursor knows no level below this one. With its answers left unread, the message does not
    // count as a question.
    if (place.depth == static_cast<int>(MessageDepth::MessageInChoiceTwo)) return message;
    message.answersText = Field<std::vector<int>>(json, "answersText", place);
    for (const Json& branch : Records(json, "answer", place)) {
        // The number of branches read so far is the index of this one.
        message.answer.push_back(ReadBranch(branch, place.Branch(message.answer.size())));
    }
    return message;
}

ChatData ReadBranch(const Json& json, const TreePlace& place) {
    ChatData branch;
    for (const Json& message : Records(json, "chat", place)) {
        branch.chat.push_back(ReadMessage(message, place.Message(branch.chat.size())));
    }
    return branch;
}

void CheckBranch(const ChatData& branch, const ChatLines& lines, const TreePlace& place);

void CheckMessage(const Chat& message, const ChatLines& lines, const TreePlace& place) {
    const auto checkLine = [&](int number) {
        if (!lines.Has(number)) place.Fail(fmt::format("there is no line {}", number));
    };
    checkLine(message.text);
    if (!message.IsQuestion()) return;
    // Button k shows answersText[k] and enters answer[k], so the two lists must match in length.
    if (message.answer.size() != message.answersText.size()) place.Fail("each answer needs one branch");
    for (std::size_t i = 0; i < message.answer.size(); ++i) {
        checkLine(message.answersText[i]);
        CheckBranch(message.answer[i], lines, place.Branch(i));
    }
}

void CheckBranch(const ChatData& branch, const ChatLines& lines, const TreePlace& place) {
    // This holds for the thread as well as for branches, so a checked script has a first message
    // at every level that can be entered.
    if (branch.chat.empty()) place.Message(0).Fail("the message is missing");
    for (std::size_t i = 0; i < branch.chat.size(); ++i)
        CheckMessage(branch.chat[i], lines, place.Message(i));
}

}  // namespace

ChatData LoadChatData(std::string_view path) {
    const TreePlace root = RootOf(path);
    const auto text = engine::Resources::LoadText(path);
    if (!text) throw engine::Fault(root.text + "the file is missing");
    try {
        return ReadBranch(Json::parse(*text), root);
    } catch (const Json::exception& error) {
        // Only errors of the JSON library are reworded here; a bad field has already been reported
        // with its own place.
        throw engine::Fault(fmt::format("{}malformed JSON ({})", root.text, error.what()));
    }
}

ChatScript ChatScript::Load(std::string_view chapter, std::string_view scene, std::string playerName) {
    const std::string path = ChatFilePath(chapter, scene);
    // Braces evaluate from left to right, so a fault in the message file is reported before the
    // lines are loaded.
    ChatScript script{LoadChatData(path), ChatLines::Load(chapter, scene, std::move(playerName))};
    CheckBranch(script.data, script.lines, RootOf(path));
    return script;
}

}  // namespace quenby
