/*
 * Runs the real program through a shell with no display, then checks what it prints and its exit
 * status. Start builds the command, Lines reads the merged output to its end, and Finish gives the
 * status.
 */
#include <gmock/gmock.h>

#include "engine/core/Resources.h"
#include "support/Process.h"
#include "support/TempFolder.h"

using testing::HasSubstr;

namespace tests {
namespace {

class CommandLine : public testing::Test {
protected:
    /// The game's own program with no display, and both of its outputs as one.
    Process Start(const std::string& environment, const std::string& options) const {
        // The program arrives as $0 and the temporary folder as $1, so spaces in their paths do no
        // harm. Options that name their own --data-dir get no second one.
        const std::string folder = options.find("--data-dir") == options.npos ? " --data-dir \"$1\" " : " ";
        // The options are spliced in unquoted for the shell to split: "--size wide" becomes two
        // words and '' an empty argument.
        const std::string script = "exec env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER " +
                                   environment + " \"$0\"" + folder + options + " 2>&1";
        return Process({"sh", "-c", script, engine::ProgramFolder() / "quenby", data.Path()});
    }

    static std::vector<std::string> Lines(Process& game) {
        std::vector<std::string> lines;
        while (const auto line = game.ReadLine()) lines.push_back(*line);
        return lines;
    }

    TempFolder data;
};

TEST_F(CommandLine, ABadOptionPrintsTheUsageAndFails) {
    for (const char* option :
         {"--colour red", "--size wide", "--size 720x", "--settings nowhere.json", "--data-dir ''"}) {
        Process game = Start("", option);
        const std::string name = std::string(option).substr(0, std::string_view(option).find(' '));
        const std::vector<std::string> lines = Lines(game);
        EXPECT_THAT(lines, testing::Contains(testing::AllOf(HasSubstr("ERROR"), HasSubstr(name)))) << option;
        EXPECT_THAT(lines, testing::Contains(HasSubstr("Usage:"))) << option;
        EXPECT_NE(game.Finish(), 0) << option;
    }
}

TEST_F(CommandLine, WithNoDisplayTheGameSaysSoInOneLine) {
    Process game = Start("", "");
    // ElementsAre also demands that no other line is printed.
    EXPECT_THAT(Lines(game), testing::ElementsAre(HasSubstr("display")));
    EXPECT_EQ(game.Finish(), 1);
}

}  // namespace
}  // namespace tests
