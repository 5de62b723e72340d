/*
 * Holds the table of story commands and checks the parameters written for them. FindStoryCommand
 * gives the row for a name. ParameterMistake then compares the letters of that row with the
 * action's list, first by count and then one by one through KindMistake, and puts the first
 * mistake into words.
 */
#include "stage/model/StoryCommands.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace quenby {
namespace {

// clang-format off
constexpr StoryCommand commands[] = {
    {"ChoiceBuy", "nn"},         {"SetTaivenHelmet", "s"},    {"SetMeBowWepon", "s"},
    {"ParticleName", "ts"},      {"ChangeClothes", "n"},      {"ChangeClothesOther", "nt"},
    {"AddRemoveClothes", "ts"},  {"ChangeHairstyle", "t"},    {"ChangeHairstyleOther", "tt"},
    {"MomentAnimStay", "m"},     {"MomentAnim", ""},          {"MomentAnimShare", ""},
    {"ClockSet", "nn"},          {"ClockAnima", "s"},         {"AnalitcStoryItem", "tt"},
    {"Sentinel", "s"},           {"MoveBackground", "*"},     {"MiniGame", "t"},
    {"ShowEditorButton", "s"},   {"SoundOn", "t"},            {"SoundOff", "t"},
    {"SoundMaster", "s"},        {"Vibrate", ""},             {"ShowChoiceser", ""},
    {"Particle", "s"},           {"FoundItem", ""},           {"FoundItem2", ""},
    {"PhotoAnim", ""},           {"PaperAnim", ""},           {"Unconscios", ""},
    {"ShowItem", "ts"},          {"LightRoom", "s"},          {"AnimationActor", "t"},
    {"AnimationActorStop", "t"}, {"RealName", "s"},           {"ShowEditAvatar", ""},
    {"GoToEditor", ""},          {"ShowChapterName", ""},     {"NextScene", "t"},
    {"Finished", "t"},           {"SetTitle", "nn"},          {"LoadFBVideo", "t"},
};
// clang-format on

bool IsMomentStep(std::string_view text) {
    // "Action" may stand anywhere in the text, as in "Action1". The other words must match whole
    // and in this spelling, so "off" is refused.
    return text == "Off" || text == "Video" || text == "VideoEnd" || engine::Contains(text, "Action") ||
           engine::TryParseInt(text).has_value();
}

/// What the parameter should have been; nothing when it is of its kind.
std::optional<std::string_view> KindMistake(char kind, std::string_view text) {
    switch (kind) {
        case 'n':
            if (!engine::TryParseInt(text)) return "a whole number";
            break;
        case 's':
            if (text != "On" && text != "Off") return "\"On\" or \"Off\"";
            break;
        case 'm':
            if (!IsMomentStep(text))
                return "a moment's number, \"Off\", \"Video\", \"VideoEnd\" or a step such as \"Action1\"";
            break;
        // The letter 't' ends up here, as would a letter without a case of its own. Any text
        // passes except an empty one.
        default:
            if (text.empty()) return "some text";
    }
    return std::nullopt;
}

std::string Parameters(std::size_t count) {
    return count == 0 ? "no parameter" : count == 1 ? "1 parameter" : fmt::format("{} parameters", count);
}

}  // namespace

// The span, like the pointer from FindStoryCommand, leads into a constant table that lives as long
// as the program, so callers may keep it and must not free it.
std::span<const StoryCommand> StoryCommands() {
    return commands;
}

const StoryCommand* FindStoryCommand(std::string_view name) {
    const auto found = std::ranges::find(commands, name, &StoryCommand::name);
    return found == std::end(commands) ? nullptr : &*found;
}

std::optional<std::string> ParameterMistake(const StoryCommand& command, const ActionStory& action) {
    // This test must come before the count, because "*" is one letter long and would otherwise ask
    // for exactly one parameter.
    if (command.parameters == "*") return std::nullopt;
    // The number of letters is the number of parameters. ChangeClothesOther has "nt" and wants 2,
    // so a single text is answered with "takes 2 parameters, but 1 is written".
    const std::size_t wanted = command.parameters.size(), written = action.listParameter.size();
    if (written != wanted) {
        return fmt::format("\"{}\" takes {}, but {} written", command.name, Parameters(wanted),
                           written == 1 ? "1 is" : fmt::format("{} are", written));
    }
    // The counts are equal by now, so one index serves both lists. Positions are reported from 1:
    // for ShowItem with "ts", a second text of "on" is named as parameter 2.
    for (std::size_t i = 0; i < wanted; ++i) {
        if (const auto kind = KindMistake(command.parameters[i], action.listParameter[i])) {
            return fmt::format("parameter {} of \"{}\" is \"{}\", where {} belongs", i + 1, command.name,
                               action.listParameter[i], *kind);
        }
    }
    return std::nullopt;
}

}  // namespace quenby
