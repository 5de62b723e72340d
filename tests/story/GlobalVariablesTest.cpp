/*
 * Checks two effects that the saved story variables have on a loaded screen: the tester panel that
 * depends on the player's name, and the finished mark added to an old save.
 */
#include "engine/core/Preferences.h"
#include "engine/core/Settings.h"
#include "story/GlobalVariables.h"
#include "story/model/SaveManager.h"
#include "support/SceneTest.h"

namespace quenby {
namespace {

using namespace testing;
class StoryOnScreen : public tests::SceneTest {
protected:
    // The tests write to the save, so the preferences are unloaded after each one.
    ~StoryOnScreen() override { engine::Preferences::Unload(); }
};

TEST_F(StoryOnScreen, TheTesterPanelFollowsThePlayersName) {
    engine::Settings::Load(files.Write("mine.json", R"({"testerCode": "Secret"})"));
    // No screen is loaded yet, and setting the name must cope without a panel.
    GlobalVariables::SetMyName("Secret, on a screen without the panel");
    LoadScreen(R"(<object name="Canvas"><object name="MainMenu"><object name="TestON"/></object></object>)");
    // The rows run in order on one panel. The code counts with its case and may stand inside a
    // longer name; the empty name after a match leaves the panel shown.
    for (const auto& [name, shows] :
         {std::pair{"secret", false}, {"My Secret Name", true}, {"", true}, {"Ann", false}}) {
        GlobalVariables::SetMyName(name);
        EXPECT_EQ(engine::Find("TestON")->IsActive(), shows) << name;
    }
    // Loads the settings without the file, or the code would remain for later tests.
    engine::Settings::Load();
}

TEST_F(StoryOnScreen, AnOldSaveGetsItsMissingFinishedMark) {
    // The unplayed save comes first, because the key written in the second pass stays.
    for (const bool wasPlayed : {false, true}) {
        if (wasPlayed) SaveManager::SetString("NextScene_scene_65b", "66");
        LoadScreen(R"(<object name="Checker"><MissingChapterChecker/></object>)");
        RunFrames(1);
        EXPECT_EQ(GlobalVariables::IsFinished("11"), wasPlayed);
    }
}

}  // namespace
}  // namespace quenby
