/*
 * Turns the authored text of a chat scene into typed lines that are ready for display. `Load`
 * fetches the text and picks the writing direction, the constructor does all the conversion once,
 * and the lookups by number then go through `At`, which checks the range.
 */
#include "chat_content/model/ChatLines.h"

#include <algorithm>

#include <fmt/format.h>

#include "chat_content/model/ChatConstants.h"
#include "engine/core/ArabicShaping.h"
#include "engine/core/Fault.h"
#include "engine/core/Resources.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "localisation_sound/model/ChosenLanguage.h"
#include "story/model/GeneralGlobalVariables.h"
#include "story/model/StoryPaths.h"

namespace quenby {
namespace {

namespace Marks = ChatApp::GlobalVariables;

// Left in place, it would become part of the first line's text.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

// The image mark is looked for first, so a line that holds both marks is an `Image`. A mark counts
// wherever it stands in the line.
MessageType KindOf(std::string_view line) {
    if (engine::Contains(line, Marks::image)) return MessageType::Image;
    return engine::Contains(line, Marks::sticker) ? MessageType::Emotion : MessageType::Text;
}

}  // namespace

ChatLines::ChatLines(std::string_view text, std::string playerName, bool rightToLeft) {
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    std::ranges::replace(playerName, Marks::newLine, Marks::emptyChar);
    for (const std::string& authored : engine::Split(text, Marks::newLine)) {
        // The kind comes from the authored line, before the name is put in, so a player whose name
        // contains a mark cannot turn a text into a picture.
        Entry entry{engine::ReplaceAll(authored, "****", playerName), KindOf(authored)};
        std::ranges::replace(entry.text, Marks::returnLine, Marks::emptyChar);
        // Pictures and stickers keep their order, because `PictureName` derives a name from that
        // text. Shaping comes before the reversal, since the form of an Arabic letter depends on
        // its neighbours in reading order.
        if (rightToLeft && entry.type == MessageType::Text) {
            entry.text = engine::Unicode::Reverse(engine::ShapeArabic(entry.text));
        }
        lines.push_back(std::move(entry));
    }
}

ChatLines ChatLines::Load(std::string_view chapter, std::string_view scene, std::string playerName) {
    const std::string path = SceneFilePath(chapter, scene);
    const auto text = engine::Resources::LoadText(path);
    if (!text) throw engine::Fault(path + ".txt: the file is missing");
    return {*text, std::move(playerName), IsRightToLeft(GeneralGlobalVariables::strMyLanguage)};
}

std::string ChatLines::ShownText(int number, const std::vector<std::string>& emoticons) const {
    std::string text = At(number).text;
    for (const std::string& name : emoticons) text += Marks::spriteStart + name + Marks::spriteEnd;
    return text;
}

std::string ChatLines::PictureName(int number) const {
    const Entry& entry = At(number);
    const std::string name = engine::ReplaceAll(entry.text, Marks::space, Marks::empty);
    return entry.type == MessageType::Emotion ? engine::Unicode::ToLower(name) : name;
}

const ChatLines::Entry& ChatLines::At(int number) const {
    // With three lines, 1 gives `lines[0]` and 3 gives `lines[2]`, while 0 and 4 throw.
    if (!Has(number)) throw engine::Fault(fmt::format("the chat has no line {}", number));
    return lines[number - 1];
}

}  // namespace quenby
