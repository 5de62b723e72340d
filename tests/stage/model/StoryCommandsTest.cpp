/*
 * Holds the list of story commands against the names that the stage handles, and checks the
 * message that ParameterMistake gives for actions written rightly and wrongly.
 */
#include <algorithm>

#include <gmock/gmock.h>

#include "stage/director/ActionManager.h"
#include "stage/model/StoryCommands.h"

namespace quenby {
namespace {

TEST(StoryCommands, AreThoseThatTheStageHandles) {
    std::vector<std::string_view> listed;
    for (const StoryCommand& command : StoryCommands()) listed.push_back(command.name);
    // The two lists may be in different orders, so both are sorted first. Comparing them whole
    // also catches a name that one of them has twice.
    std::ranges::sort(listed);
    std::vector<std::string_view> handled = ActionManager::CommandNames();
    std::ranges::sort(handled);
    EXPECT_EQ(listed, handled);
}

TEST(StoryCommands, TellWhatIsWrongWithTheParameters) {
    // An empty text marks an action without a mistake; the others hold only the beginning of the
    // message. "SoundOn_" ends in an underscore and so has one parameter, which is empty.
    const std::pair<const char*, const char*> rows[] = {
        {"SetTitle_3_1", ""},
        {"Vibrate", ""},
        {"MoveBackground_a_b_c", ""},
        {"MomentAnimStay_Action1", ""},
        {"MomentAnimStay_2", ""},
        {"ClockSet_noon_0", "parameter 1 of \"ClockSet\" is \"noon\", where a whole number belongs"},
        {"ChangeClothesOther_3", "\"ChangeClothesOther\" takes 2 parameters, but 1 is written"},
        {"Vibrate_On", "\"Vibrate\" takes no parameter, but 1 is written"},
        {"LightRoom_on", "parameter 1 of \"LightRoom\" is \"on\", where \"On\" or \"Off\" belongs"},
        {"MomentAnimStay_Later", "parameter 1 of \"MomentAnimStay\" is \"Later\", where a moment's number"},
        {"SoundOn_", "parameter 1 of \"SoundOn\" is \"\", where some text belongs"},
    };
    for (const auto& [written, mistake] : rows) {
        const ActionStory action(written);
        const StoryCommand* command = FindStoryCommand(action.function);
        ASSERT_TRUE(command) << written;
        const auto found = ParameterMistake(*command, action);
        // Every text starts with the empty one, so the next check alone would let a mistake found
        // in a correct action pass.
        EXPECT_EQ(found.has_value(), *mistake != '\0') << written;
        EXPECT_THAT(found.value_or(""), testing::StartsWith(mistake)) << written;
    }
    // Names are looked up with their case, so the small "f" finds nothing.
    EXPECT_FALSE(FindStoryCommand("finished"));
}

}  // namespace
}  // namespace quenby
