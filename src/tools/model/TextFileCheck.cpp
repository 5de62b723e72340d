/*
 * Checks the story's text files and puts what it finds into a ContentReport. A chat is loaded
 * first as data and then as the game loads it; its line numbers are gathered from all branches and
 * compared with the English text in both directions. Translations are compared with the English by
 * structure, not by wording: elements and attributes for scenes, the kind of each line for chats.
 * Interface texts are checked for the order of their entries. A load that throws a Fault becomes
 * an entry of the report, so the remaining files are still checked.
 */
#include <map>

#include <fmt/format.h>

#include "chat_content/model/ChatFile.h"
#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "localisation_sound/model/InterfaceTexts.h"
#include "story/model/Project.h"
#include "story/model/StoryPaths.h"
#include "tools/model/ContentChecks.h"

namespace quenby::ContentChecks {
namespace {

using engine::XmlElement;

/// The lines of a text file, without the empty one after its last line break.
std::vector<std::string> LinesOf(std::string_view text) {
    std::vector<std::string> lines = engine::Split(text, '\n');
    // Only one empty piece is dropped: "a\nb\n" splits into "a", "b" and "", and counts as two
    // lines, while a blank line before the last break still counts.
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

/// The line numbers that the messages use, each with the first message that uses it.
void CollectLines(const ChatData& branch, const std::string& place, std::map<int, std::string>& used) {
    for (std::size_t i = 0; i < branch.chat.size(); ++i) {
        const Chat& message = branch.chat[i];
        const std::string at = fmt::format("{}chat[{}]", place, i);
        // try_emplace keeps the earlier entry, so a number used twice is reported at the first
        // place in reading order. The message goes in before its answers, and those before the
        // branches.
        used.try_emplace(message.text, at);
        for (const int answer : message.answersText) used.try_emplace(answer, at);
        // Each level extends the prefix, so a message inside a branch gets a place such as
        // "chat[2].answer[0].chat[1]".
        for (std::size_t a = 0; a < message.answer.size(); ++a)
            CollectLines(message.answer[a], fmt::format("{}.answer[{}].", at, a), used);
    }
}

void CheckChatLines(const std::map<int, std::string>& used, const std::string& messages,
                    const std::string& file, std::string_view text, std::string_view scene,
                    ContentReport& report) {
    const std::vector<std::string> lines = LinesOf(text);
    for (const auto& [number, message] : used) {
        // Line numbers count from 1, so 0 and negative numbers are reported as well. std::ssize is
        // signed, which keeps a negative number from being compared as a huge unsigned one.
        if (number >= 1 && number <= std::ssize(lines)) continue;
        report.Add(messages, 0,
                   fmt::format("the message {} uses line {}, but {} has {} lines", message, number, file,
                               lines.size()),
                   scene);
    }
    // The opposite direction: lines that no message asks for. Blank lines inside the file are
    // included, because they take up a number too.
    for (int number = 1; number <= std::ssize(lines); ++number) {
        if (used.contains(number)) continue;
        report.Add(file, number,
                   fmt::format("no message of {} uses this line (\"{}\"): when a line has been added "
                               "above it, every later message shows the wrong text",
                               messages, engine::Trim(lines[number - 1])),
                   scene);
    }
}

/// What a translation must keep of a text: whether it is a thought, a photo or a sticker, or empty.
std::string Marks(std::string_view text) {
    text = engine::Trim(text);
    // A picture line is returned whole, so a translation that names another picture differs. Other
    // lines are reduced to their kind, so their wording may differ freely.
    if (engine::Contains(text, "image_") || engine::Contains(text, "sticker_")) return std::string(text);
    return text.empty() ? "no text" : text.starts_with('#') && text.ends_with('#') ? "a thought" : "a text";
}

/// The element as a translation must keep it.
std::string Outline(const XmlElement& element) {
    // Attributes are joined in file order with their values, so a changed value or a changed order
    // counts as a difference. Of the children only the number goes in; FirstDifference looks at
    // them one by one.
    std::string outline = "<" + element.name;
    for (const engine::XmlAttribute& attribute : element.attributes)
        outline += fmt::format(" {}=\"{}\"", attribute.name, attribute.value);
    return fmt::format("{}> with {} elements and {}", outline, element.children.size(), Marks(element.text));
}

/// The first element of the translation that differs from the English, with the English one.
std::optional<std::pair<const XmlElement*, const XmlElement*>> FirstDifference(const XmlElement& translated,
                                                                               const XmlElement& english) {
    // This test has to come before the loop: equal outlines mean equal numbers of children, so the
    // index below is valid in both elements.
    if (Outline(translated) != Outline(english)) return std::pair(&translated, &english);
    // Depth first, so the element found is the earliest in the file, and a parent is named before
    // anything inside it.
    for (std::size_t i = 0; i < translated.children.size(); ++i) {
        if (const auto difference = FirstDifference(translated.children[i], english.children[i]))
            return difference;
    }
    return std::nullopt;
}

void CompareSceneFile(const std::string& translated, const std::string& english, ContentReport& report) {
    // The pair from FirstDifference points into these two trees, so both must live until the
    // report is written.
    const XmlElement ours = engine::LoadXml(translated), theirs = engine::LoadXml(english);
    const auto difference = FirstDifference(ours, theirs);
    if (!difference) return;
    // A mistake of the English file would be told again in every language.
    report.AddFollowing(
        difference->first->place,
        fmt::format("the translation has {}, where the English ({}) has {}", Outline(*difference->first),
                    ResourceName(difference->second->place.ToString()), Outline(*difference->second)),
        ResourceName(english) + ".xml");
}

void CompareChatLines(const std::string& translated, const std::string& english, ContentReport& report) {
    // Both results are dereferenced unchecked. CheckTranslations calls this only for an English
    // file that it has listed and a translation that it has found.
    const std::vector<std::string> ours = LinesOf(*engine::Resources::LoadText(translated)),
                                   theirs = LinesOf(*engine::Resources::LoadText(english));
    const std::string file = ResourceName(translated) + ".txt";
    for (std::size_t i = 0; i < std::min(ours.size(), theirs.size()); ++i) {
        if (Marks(ours[i]) == Marks(theirs[i])) continue;
        // Only the first difference is told. One line added or left out can shift all that follow,
        // and each of them could then differ as well.
        return report.Add(file, static_cast<int>(i) + 1,
                          fmt::format("the translation has {} where the English has "
                                      "{}",
                                      Marks(ours[i]), Marks(theirs[i])));
    }
    if (ours.size() != theirs.size()) {
        report.Add(file, static_cast<int>(std::min(ours.size(), theirs.size())) + 1,
                   fmt::format("the translation has {} lines, where the English has {}", ours.size(),
                               theirs.size()));
    }
}

// Puts the position from FirstMisplacedEntry into words. The position must be below the number of
// keys, since each case reads keys[position].
std::string DescribeMisplaced(const XmlElement& root, std::size_t position) {
    const std::vector<std::string_view> keys = InterfaceTexts::Keys();
    // All entries present are right but the file stops early. With 40 keys and 37 entries,
    // position is 37: the message names keys[37] and counts 2 more after it.
    if (position == root.children.size()) {
        return fmt::format(
            "the file ends after {} entries, without <{}> and the {} after it; the game reads the "
            "entries by their place",
            position, keys[position], keys.size() - position - 1);
    }
    const std::string& name = root.children[position].name;
    // Finding the next key here points to one entry left out. The bound comes first because the
    // last key has no successor.
    if (position + 1 < keys.size() && name == keys[position + 1]) {
        return fmt::format(
            "<{}> is missing before <{}>: the game reads the entries by their place, so every label "
            "from here on would show the text of the next",
            keys[position], name);
    }
    return fmt::format(
        "<{}> stands where <{}> belongs: the game reads the entries by their place, so the labels "
        "would show the wrong texts",
        name, keys[position]);
}

void CheckInterfaceText(const std::string& path, ContentReport& report) {
    const XmlElement root = engine::LoadXml(path);
    const std::size_t count = InterfaceTexts::Keys().size();
    if (const auto position = InterfaceTexts::FirstMisplacedEntry(root)) {
        // When the file ends early, the position is one past the last child, so it is held to the
        // last entry. A file with no entries is reported at its root.
        const XmlElement& at =
            root.children.empty() ? root : root.children[std::min(*position, root.children.size() - 1)];
        report.Add(at.place, DescribeMisplaced(root, *position));
    } else if (root.children.size() > count) {
        // The known entries are all in place here, so the child at index count is the first
        // surplus one.
        report.Add(
            root.children[count].place,
            fmt::format("the game reads only the first {} entries, so <{}> and those after it are not shown",
                        count, root.children[count].name));
    }
}

}  // namespace

void CheckChat(const StoryScene& scene, const XmlElement& entry, ContentReport& report) {
    const std::string messages = ResourceName(ChatFilePath(scene.nameChapter, scene.nameScene)) + ".json";
    ChatData data;
    try {
        // A chat whose data can't be loaded ends the check here, as there would be no messages to
        // compare with the lines.
        data = LoadChatData(ChatFilePath(scene.nameChapter, scene.nameScene));
    } catch (const engine::Fault& fault) {
        return report.AddFault(fault.what(), messages, scene.nameScene);
    }
    const auto path = FileIn(scene.nameChapter, scene.nameScene, "_usa");
    if (!path) {
        return report.Add(
            entry.place,
            fmt::format("the chat {} has no lines: {}.txt is missing", scene.nameScene,
                        ResourceName(SceneFilePath(scene.nameChapter, scene.nameScene, "_usa"))),
            scene.nameScene);
    }
    // As the chat screen loads it: each answer with a branch, and each line there. What follows from a file
    // that it refuses is not told again, and a translation keeps the lines of the English and is compared
    // with it.
    try {
        ChatScript::Load(scene.nameChapter, scene.nameScene);
    } catch (const engine::Fault& fault) {
        return report.AddFault(fault.what(), messages, scene.nameScene);
    }
    // By now the data, the text file and the game's own loading have all succeeded, so the
    // comparison below deals only with line numbers.
    std::map<int, std::string> used;
    CollectLines(data, "", used);
    CheckChatLines(used, messages, ResourceName(*path) + ".txt", *engine::Resources::LoadText(*path),
                   scene.nameScene, report);
}

void CheckTranslations(ContentReport& report) {
    for (const char* extension : {".xml", ".txt"}) {
        for (const std::string& english : engine::Resources::List(GlobalVariables::XmlPath(""), extension)) {
            // The listing covers every language, and just the English files serve as the
            // reference. A path that passes has at least two slashes, so it splits into three or
            // more pieces and at(1) can't throw.
            if (!engine::Contains(english, "/_usa/")) continue;
            const std::vector<std::string> pieces = engine::Split(english, '/');
            const std::string &chapter = pieces.at(1), &name = pieces.back();
            for (const std::string& language : StoryFolders(chapter)) {
                const auto translated = language == "_usa" ? std::nullopt : FileIn(chapter, name, language);
                // The path carries no extension, so this makes sure that a file of the kind being
                // compared exists. A missing translation is passed over without a report.
                if (!translated || !engine::Resources::Find(*translated + extension)) continue;
                try {
                    // The extension is a plain character pointer; the string_view makes this
                    // compare the characters, not the addresses.
                    if (std::string_view(extension) == ".xml") {
                        CompareSceneFile(*translated, english, report);
                    } else {
                        CompareChatLines(*translated, english, report);
                    }
                } catch (const engine::Fault& fault) {
                    // Caught inside the innermost loop, so one unreadable translation doesn't stop
                    // the other languages.
                    report.AddFault(fault.what(), ResourceName(*translated) + extension);
                }
            }
        }
    }
}

void CheckInterfaceTexts(ContentReport& report) {
    for (const std::string& path : engine::Resources::List(GlobalVariables::XmlPath("Language"), ".xml")) {
        if (!engine::Contains(path, "/Language_")) continue;
        try {
            CheckInterfaceText(path, report);
        } catch (const engine::Fault& fault) {
            report.AddFault(fault.what(), path + ".xml");
        }
    }
}

}  // namespace quenby::ContentChecks
