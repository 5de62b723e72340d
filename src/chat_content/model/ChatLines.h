#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quenby {

enum class MessageType { Text, Emotion, Image };

/// The texts of a chat scene in one language, ready to be shown. Lines count from 1; asking for one that does
/// not exist is a `Fault`.
class ChatLines {
public:
    ChatLines() = default;
    /// The name is put in for "****", and can neither add a line nor change a line's kind. Right-to-left text
    /// lines are shaped and reversed.
    ChatLines(std::string_view text, std::string playerName, bool rightToLeft);
    /// In the story's language. A missing file is a `Fault`.
    static ChatLines Load(std::string_view chapter, std::string_view scene, std::string playerName);

    int Count() const { return static_cast<int>(lines.size()); }
    bool Has(int number) const { return number >= 1 && number <= Count(); }
    MessageType TypeOf(int number) const { return At(number).type; }
    /// The line, followed by an inline sprite for each emoticon.
    std::string ShownText(int number, const std::vector<std::string>& emoticons = {}) const;
    /// The name of the photo or sticker that the line stands for.
    std::string PictureName(int number) const;

private:
    struct Entry {
        std::string text;
        MessageType type;
    };

    const Entry& At(int number) const;

    std::vector<Entry> lines;
};

}  // namespace quenby
