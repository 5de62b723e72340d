/*
 * Runs a table of settings and player names through the three tester checks. Each row loads its
 * settings and sets the global name before asking, because the answers depend on both.
 */
#include "engine/core/Settings.h"
#include "story/model/PlayerProfile.h"
#include "support/SceneTest.h"
#include "tools/model/TesterMode.h"

namespace quenby {
namespace {

using TesterCodes = tests::SceneTest;

TEST_F(TesterCodes, FollowTheSettingsAndAnEmptyOneSwitchesItsCodeOff) {
    struct Case {
        const char* settings;
        const char* name;
        // Ordinary needs its own column: an empty name is neither a tester nor an ordinary player,
        // and "Gate" unlocks while still being ordinary.
        bool isTester, isOrdinary, unlocks;
    };
    for (const Case& c : {
             // A tester code may stand anywhere in the name, as in "My Key", but its case must
             // match. An empty code needs care, since every string contains the empty string.
             Case{"{}", "", false, false, false},
             Case{"{}", "Robin", false, true, false},
             Case{"{}", "A Dwinkolm", true, false, false},
             Case{"{}", "DwinkolmGate", true, false, true},
             Case{"{}", "dwinkolmgate", false, true, false},
             Case{R"({"testerCode": "Key", "testerUnlockCode": "Gate"})", "Dwinkolm", false, true, false},
             Case{R"({"testerCode": "Key", "testerUnlockCode": "Gate"})", "Gate", false, true, true},
             Case{R"({"testerCode": "Key", "testerUnlockCode": "Gate"})", "My Key", true, false, false},
             Case{R"({"testerCode": "", "testerUnlockCode": ""})", "", false, false, false},
             Case{R"({"testerCode": "", "testerUnlockCode": ""})", "DwinkolmGate", false, true, false},
         }) {
        engine::Settings::Load(files.Write("mine.json", c.settings));
        GlobalVariables::strMyName = c.name;
        SCOPED_TRACE(testing::Message() << c.settings << " for \"" << c.name << '"');
        EXPECT_EQ(IsTesterMode(), c.isTester);
        EXPECT_EQ(IsOrdinaryPlayer(), c.isOrdinary);
        EXPECT_EQ(HasTesterUnlockName(), c.unlocks);
    }
    // The name and settings are global and would otherwise carry over into later tests in the same
    // process.
    GlobalVariables::strMyName.clear();
    engine::Settings::Load();
}

}  // namespace
}  // namespace quenby
