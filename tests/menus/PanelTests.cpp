/*
 * Loads a canvas with two panels, a pop-up, a screen cover and an escape button, and checks how
 * they open, close and lead to other screens. Panels are driven through their Animator, whose
 * "IsOpen" flag tells their state at once, while effects that wait for an animation need time to
 * run. Screens to move to are written as files by the tests that need them.
 */
#include "engine/device/Keys.h"
#include "engine/text/Label.h"
#include "engine/ui/Toggle.h"
#include "menus/panels/EscapeButton.h"
#include "menus/panels/MenuManager.h"
#include "menus/panels/PopUpManager.h"
#include "story/GlobalVariables.h"
#include "story/navigation/BrokenScreenNotice.h"
#include "story/navigation/ScenaControler.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

using namespace engine;
using namespace quenby;

namespace {

class Panels : public tests::SceneTest {
protected:
    Panels() {
        // This is set before the screen loads, so that components find it already true as they
        // start.
        GlobalVariables::isFirstSceneLoaded = true;
        LoadScreen(R"(<object from="Templates/Ui/ScreenCanvas">
              <ScenaControler opensCover="true"/>
              <EscapeButton btnHome="#Home" btnOptionsExit="#OptionsExit" popUpMenu="#PopUp"/>
              <object name="Home"><Toggle/></object>
              <object name="OptionsExit"><Toggle/></object>
              <object name="A" from="Templates/Ui/Panel"/>
              <object name="B" from="Templates/Ui/Panel" active="false"/>
              <object from="Templates/Ui/PopUp"/>
              <object from="Templates/Ui/CoverPanel"/>
            </object>)");
    }

    static MenuManager::Panel Panel(std::string_view name) { return FindComponent<Animator>(name); }
    static bool IsOpen(std::string_view name) { return Panel(name)->GetBool("IsOpen"); }
    // Toggles stand in for the buttons: a press leaves them on, where it can be read later. A
    // second press would switch one off again, so a test should press each only once.
    static bool WasPressed(std::string_view name) { return FindComponent<Toggle>(name)->IsOn(); }

    // The key is held for one frame and then released. The half second afterwards lets a closing
    // pop-up finish before the result is read.
    void PressBack() {
        Keys::Set(Keys::back, true);
        RunFrames(1);
        Keys::Set(Keys::back, false);
        Keys::EndFrame();
        RunSeconds(0.5);
    }
};

TEST_F(Panels, OnePanelIsOpenAtATimeAndTheLastCanComeBack) {
    const Ref<MenuManager> menus = MenuManager::OfScreen();
    menus->PlayOpenAnimation(Panel("A"));
    // Opening B closes A and activates B, which starts inactive in the XML. Opening a panel that
    // is already open closes it instead, leaving openObject empty, as the last step shows.
    menus->PlayOpenAnimation(Panel("B"));
    EXPECT_TRUE(!IsOpen("A") && IsOpen("B") && Find("B")->IsActive());
    menus->ShowLastAnimation();
    EXPECT_TRUE(IsOpen("A") && !IsOpen("B"));
    menus->PlayOpenAnimation(Panel("A"));
    EXPECT_TRUE(!IsOpen("A") && !menus->openObject);

    EXPECT_TRUE(menus->PlayOpenSingleAnimaton(Panel("A")));
    // Reopening closes the panel first and opens it again later: it is still closed at 0.4 s and
    // open by 0.6 s.
    menus->PlayReOpenAnimation(Panel("A"));
    RunSeconds(0.4);
    EXPECT_FALSE(IsOpen("A"));
    RunSeconds(0.2);
    EXPECT_TRUE(IsOpen("A"));
}

TEST_F(Panels, TheBackKeyClosesThePopupBeforeItActsOnItsState) {
    PopUpManager::OfScreen()->ShowFinishPrevious();
    RunSeconds(0.5);
    // The first press only closes the pop-up and leaves Home alone. The next one acts on the
    // state, and setting "options" sends the third to the other button.
    PressBack();
    EXPECT_FALSE(Find("PopUp")->IsActive() || WasPressed("Home"));
    PressBack();
    EXPECT_TRUE(WasPressed("Home"));
    FindComponent<EscapeButton>()->SetStateToEscape("options");
    PressBack();
    EXPECT_TRUE(WasPressed("OptionsExit"));
}

TEST_F(Panels, TheLastMoveBeforeTheCoverHasClosedDecidesWhereItLeads) {
    files.Write("Screens/BlogScene.xml", "<screen/>");
    // Lets the cover finish opening, so the moves below start from an uncovered screen.
    RunSeconds(0.5);
    ScenaControler::OfScreen()->GoToRating();
    RunSeconds(0.1);
    // The cover is still closing from the first move, so the screen has not changed yet. The later
    // target replaces the earlier one, and only BlogScene is loaded once the cover has closed.
    ScenaControler::OfScreen()->GoToBlog();
    EXPECT_EQ(Screens::Active().name, "Test");
    RunSeconds(0.5);
    EXPECT_EQ(Screens::Active().name, "BlogScene");
}

TEST_F(Panels, ABrokenNextScreenLeadsHome) {
    files.Write("Screens/BlogScene.xml", "<screen>");
    files.Write("Screens/MainMenu.xml", R"(<screen><object name="Menu"/></screen>)");
    // This has to be in place before the move, since the blog file is left unclosed and fails to
    // parse. The failure is logged with its file and line, and the main menu is loaded in its
    // stead.
    LeadOnFromBrokenScreens();
    const tests::LogCapture log;
    RunSeconds(0.5);
    ScenaControler::OfScreen()->GoToBlog();
    RunSeconds(2);
    EXPECT_THAT(log.lines, testing::Contains(testing::HasSubstr("Screens/BlogScene.xml:1")));
    EXPECT_EQ(Screens::Active().name, "MainMenu");
}

TEST_F(Panels, AScreenCanBeLeftBeforeItsCoverHasOpened) {
    files.Write("Screens/BlogScene.xml", "<screen/>");
    // There is no wait after loading here, so the cover is still opening when the move is asked
    // for. The change then takes at most 0.2 s.
    ScenaControler::OfScreen()->GoToBlog();
    RunSeconds(0.2);
    EXPECT_EQ(Screens::Active().name, "BlogScene");
}

}  // namespace
