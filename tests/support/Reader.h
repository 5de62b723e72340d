#pragma once

#include <optional>

#include "support/Player.h"

namespace tests {

/// Reads the story as a player does, by taps alone: on stage, in chats, and through the editor and the blog
/// when the story leads there.
class Reader {
public:
    explicit Reader(Player& player) : player(player) {}

    /// Before `Player::Start`: the saved position, by 0-based indexes.
    void PresetPosition(int chapter, int scene, int item = 0, int line = 0, int answer = -1);
    /// Before `Player::Start`: the story's first scene is a choice of that type, whose second answer has that
    /// price; its responses are "Thirsty." and "Lovely.".
    void PresetPricedChoice(std::string_view price, std::string_view type = "Choices");
    /// From the main menu into the chapter that its preview offers.
    void OpenStory();

    /// Each of these taps on until its goal holds, and ends the test when the story stops moving before that.
    void ReadUntil(std::string_view what, const std::function<bool()>& holds);
    /// Leaves that line complete on screen.
    void ReadUntilLine(std::string_view piece);
    /// Leaves the choice open, with all its answers shown.
    void ReadUntilChoice();
    void ReadUntilScreen(std::string_view name);
    /// Takes an answer of the open choice.
    void Answer(int index);
    /// From the first chapter's start: `readChapter` reads each to its end menu, which leads to the next,
    /// with the later chapters' voices, until the last.
    void ReadEveryChapter(const std::function<void()>& readChapter);

    /// The text in the text box, with its rows joined.
    std::string Line();

    /// Picks the answer to each choice that is met on the way, from the answers' texts.
    std::function<int(const std::vector<std::string>& answers)> choose = [](const auto&) { return 0; };
    /// Told of each line on stage once it is complete, before the tap that leaves it.
    std::function<void(const std::string& line)> onLine = [](const auto&) {};
    /// The lines that were read on stage, in order.
    std::vector<std::string> lines;

private:
    bool Step();
    std::vector<std::string> AnswerTexts();

    Player& player;
};

}  // namespace tests
