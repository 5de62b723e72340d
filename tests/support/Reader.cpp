/*
 * Plays through the story by looking at what is on screen and tapping what leads on. ReadUntil is
 * the core: it repeats Step until a goal holds, and the other ReadUntil methods give it their
 * goals. Step either answers an open choice through `choose` or taps the first way on, recording
 * finished lines in `lines` and telling `onLine`. The goal is tested before each step, so the
 * screen that fulfils it is left untouched.
 */
#include "support/Reader.h"

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace tests {
namespace {

constexpr double answersAppearSeconds = 0.6;

// The slash demands a whole name before which something else stands, so unlike Player's own
// matching, a path that consists of the ending alone does not match.
bool IsAt(const Json& object, std::string_view ending) {
    return object["path"].get_ref<const std::string&>().ends_with(fmt::format("/{}", ending));
}

std::optional<Json> TapPoint(const Json& seen, std::string_view control) {
    for (const Json& object : seen) {
        if (object.contains("tap") && IsAt(object, control)) return object["tap"];
    }
    return std::nullopt;
}

std::string LineIn(const Json& seen) {
    for (const Json& object : seen) {
        if (IsAt(object, "TextBox/Text"))
            return std::string(engine::Trim(engine::ReplaceAll(object.value("text", ""), "\n", "")));
    }
    return {};
}

/// What moves the story on, in the order in which a player would reach for it.
std::vector<std::string_view> WaysOn(std::string_view screen) {
    if (screen == "EditorCharacter") return {"ButtonYes", "ButtonOk"};
    if (screen == "BlogScene") return {"ButtonYes", "ButtonClose", "ButtonBack"};
    return {"ButtonFire", "ContinueStory", "MomentShare/ButtonClose", "ButtonEOL", "ButtonNext"};
}

}  // namespace

void Reader::PresetPricedChoice(std::string_view price, std::string_view type) {
    // `files` is the game's first resource folder, so this scene is found there first. A price of
    // "5" gives the action "ChoiceBuy_1_5", where 1 is the index of the answer "Yes".
    player.files.Write("XML/1/_usa/scene_1.xml", fmt::format(R"(<scene><storyItem type="{}">
        <question actor="Me" emotion="Neutral" action="ChoiceBuy_1_{}">Tea?</question>
        <answer idResponse="0">No</answer><answer idResponse="1">Yes</answer>
        <storyItem type="Response" index="0"><line actor="Me" emotion="Sad">Thirsty.</line></storyItem>
        <storyItem type="Response" index="1"><line actor="Me" emotion="Joy">Lovely.</line></storyItem>
        </storyItem></scene>)",
                                                             type, price));
}

void Reader::PresetPosition(int chapter, int scene, int item, int line, int answer) {
    player.Preset("currentChapter", chapter);
    player.Preset("currentScene", scene);
    player.Preset("currentStoryItem", item);
    player.Preset("currentLine", line);
    player.Preset("currentAnswer", answer);
}

void Reader::OpenStory() {
    player.WaitForScreen("MainMenu");
    player.WaitUntil("the story", [this] {
        if (player.Screen() != "MainMenu") return true;
        const Json seen = player.See();
        // The order is a preference: ButtonNo goes first when it can be tapped, and the play
        // buttons are reached on a later round.
        for (const char* control : {"ButtonNo", "ButtonPlay", "PlayBtn"}) {
            if (!TapPoint(seen, control)) continue;
            player.Tap(control);
            // Gives the tap up to half a second to change the screen before the buttons are looked
            // at again.
            for (int step = 0; step < 5 && player.Screen() == "MainMenu"; ++step) player.Wait(0.1);
            break;
        }
        return player.Screen() != "MainMenu";
    });
}

void Reader::ReadUntil(std::string_view what, const std::function<bool()>& holds) {
    constexpr int mostSteps = 5000;
    constexpr double patienceSeconds = 40;
    bool isReached = false;
    for (int steps = 0; !isReached; ++steps) {
        if (steps > mostSteps) throw std::runtime_error(fmt::format("the story never came to {}", what));
        // The wait ends when the goal holds or a step was made, and `isReached` tells which. Each
        // step therefore gets a fresh 40 seconds, and running out of them means that nothing on
        // screen could be tapped.
        player.WaitUntil(
            what, [&] { return (isReached = holds()) || Step(); }, patienceSeconds);
    }
}

void Reader::ReadUntilLine(std::string_view piece) {
    ReadUntil(piece, [&] {
        const Json seen = player.See();
        // While ButtonEOL can be tapped, the line is still unfinished, so finding the piece is not
        // enough.
        return engine::Contains(LineIn(seen), piece) && !TapPoint(seen, "ButtonEOL");
    });
}

void Reader::ReadUntilChoice() {
    ReadUntil("a choice", [this] { return player.CanTap("Answer_0"); });
    // The first answer can be tapped before the others have appeared.
    player.Wait(answersAppearSeconds);
}

void Reader::ReadUntilScreen(std::string_view name) {
    ReadUntil(name, [&] { return player.Screen() == name; });
}

void Reader::Answer(int index) {
    // Looked up before the answer is tapped, while the choice is sure to be open still.
    const bool needsConfirming = player.Sees("ButtonConfirm");
    player.Tap(fmt::format("Answer_{}", index));
    if (needsConfirming) player.Tap("ButtonConfirm");
}

void Reader::ReadEveryChapter(const std::function<void()>& readChapter) {
    readChapter();
    player.Tap("ButtonYes");  // to the voices of the later chapters
    // ButtonHome marks the last end menu; at the others, the two taps lead into the next chapter.
    while (!player.Sees("ButtonHome")) {
        player.Tap("ButtonCoins");
        player.Tap("ButtonPlay");
        readChapter();
    }
}

std::string Reader::Line() {
    return LineIn(player.See());
}

bool Reader::Step() {
    const Json seen = player.See();
    if (TapPoint(seen, "Answer_0")) {
        player.Wait(answersAppearSeconds);
        // `seen` is out of date after the wait, so the answer is looked up again. Step reports
        // progress even if it has gone, which sends ReadUntil back to test its goal.
        if (player.CanTap("Answer_0")) Answer(choose(AnswerTexts()));
        return true;
    }
    for (const std::string_view control : WaysOn(player.Screen())) {
        const std::optional<Json> point = TapPoint(seen, control);
        if (!point) continue;
        // A tap on ButtonEOL completes the line rather than leaving it, so nothing is recorded
        // yet.
        const std::string line = control == "ButtonEOL" ? "" : LineIn(seen);
        // A line that takes several taps to leave is recorded once. Equal lines in a row also
        // count as one: "A", "A", "B" gives "A", "B".
        if (!line.empty() && (lines.empty() || lines.back() != line)) onLine(lines.emplace_back(line));
        // Taps the point from the same look at the screen that chose the control.
        player.Do(fmt::format("tap {} {}", (*point)[0].dump(), (*point)[1].dump()));
        // A tap that has to wait, as for the end of a moment, is not repeated at once.
        if (control != "ButtonEOL") player.Wait(0.1);
        return true;
    }
    return false;
}

std::vector<std::string> Reader::AnswerTexts() {
    std::vector<std::string> texts;
    for (const Json& object : player.See()) {
        // The count so far is the next index to look for, so a text's place in the list is the
        // index that Answer takes. This relies on the answers being listed in rising order.
        if (IsAt(object, fmt::format("Answer_{}/Text", texts.size())))
            texts.push_back(object.value("text", ""));
    }
    return texts;
}

}  // namespace tests
