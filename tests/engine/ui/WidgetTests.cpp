/*
 * Builds small canvases from XML text, drives them with made-up presses, moves and wheel turns,
 * and checks the state and the rectangles that result. Places are given in pixels and converted to
 * world units on the way to the EventSystem, then back to pixels when a rectangle is read. The
 * canvas origin is its centre, so a 200 by 200 object with no position covers -100 to 100 on both
 * axes. Input takes effect through static EventSystem calls, while layout, guard times and
 * scrolling need frames to be run in between.
 */
#include <fmt/format.h>

#include "engine/render/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"
#include "support/SceneTest.h"

using namespace engine;

namespace {

class Widgets : public tests::SceneTest {
protected:
    // The content is pasted into the canvas as it stands, so it must be a well-formed run of
    // elements. The frame that follows lets the layout settle before a test taps or measures
    // anything.
    void LoadCanvas(const std::string& content) {
        LoadScreen(R"(<object name="Canvas"><Canvas/>)" + content + "</object>");
        RunFrames(1);
    }

    // No frame runs between the press and the release, so a tap takes no game time. Tests of guard
    // times rely on that.
    void Tap(Vec2 pixels) {
        EventSystem::Press(pixels / pixelsPerUnit);
        EventSystem::Release(pixels / pixelsPerUnit);
    }

    // Each of the ten moves gets its own frame, so the control sees motion with a speed and not
    // one jump. From -150 to 150 the pointer advances 30 pixels a frame, starting at -120 and
    // ending exactly at the release point.
    void Drag(Vec2 from, Vec2 to) {
        EventSystem::Press(from / pixelsPerUnit);
        for (int step = 1; step <= 10; ++step) {
            EventSystem::Move(glm::mix(from, to, step / 10.f) / pixelsPerUnit);
            RunFrames(1);
        }
        EventSystem::Release(to / pixelsPerUnit);
    }

    // Rounding to whole pixels removes the float error of the unit conversion, so that rectangles
    // can be compared with EXPECT_EQ.
    static Rect RectOf(std::string_view path) {
        const Rect rect = Find(path)->WorldRect();
        return {glm::round(rect.min * pixelsPerUnit), glm::round(rect.max * pixelsPerUnit)};
    }
};

TEST_F(Widgets, ATapReachesAControlUnlessSomethingStandsInTheWay) {
    struct Case {
        const char *around, *over;
        bool reaches;
    };
    // "Around" is the parent of the toggle and "Over" a later sibling that fills the canvas. A
    // plain image lets the tap through, while a button stops it even when it is not interactable,
    // unless its group is transparent or blocks no raycasts.
    const Case cases[]{
        {"", "", true},
        {"", "<Image/>", true},
        {"", R"(<Image raycastTarget="true"/>)", false},
        {"", R"(<Button/><CanvasGroup blocksRaycasts="false"/>)", true},
        {"", R"(<Button/><CanvasGroup alpha="0"/>)", true},
        {"", R"(<Button interactable="false"/>)", false},
        {R"(<CanvasGroup interactable="false"/>)", "", false},
        {R"(<Canvas enabled="false"/>)", "", false},
        {"<Mask/>", "", false},
    };
    for (const auto& [around, over, reaches] : cases) {
        LoadCanvas(fmt::format(
            R"(<object name="Around" size="10 10">{}<object name="T" size="200 200"><Toggle/></object></object>
                                  <object name="Over" anchor="fill">{}</object>)",
            around, over));
        // This point is inside the 200 by 200 toggle but outside its 10 by 10 parent. The parent's
        // size therefore matters only in the case where it carries a Mask.
        Tap({50, 50});
        EXPECT_EQ(FindComponent<Toggle>("T")->IsOn(), reaches) << around << over;
    }
}

TEST_F(Widgets, APressReleasedOffItsControlTapsNothing) {
    LoadCanvas(R"(<object name="A" size="200 200"><Toggle/></object>
                  <object name="B" at="400 0" size="200 200"><Toggle/></object>)");
    // The toggle keeps its state from one call to the next, so the release that does count as a
    // tap has to come last. It is 10 pixels off the press and still inside A.
    const auto pressA = [](Vec2 release) {
        EventSystem::Press(Vec2(0) / pixelsPerUnit);
        EventSystem::Release(release / pixelsPerUnit);
        return FindComponent<Toggle>("A")->IsOn();
    };
    EXPECT_FALSE(pressA({400, 0})) << "released on another control";
    EXPECT_FALSE(pressA({0, 600})) << "released on nothing";
    EXPECT_TRUE(pressA({10, 10}));
    EXPECT_FALSE(FindComponent<Toggle>("B")->IsOn());
}

TEST_F(Widgets, ASwitchedOffEventSystemDropsThePressUnderWay) {
    LoadCanvas(R"(<object name="T" size="200 200"><Toggle/></object>)");
    EventSystem::Press({0, 0});
    // The press is dropped at this point and the tap made while switched off is ignored, so the
    // release after switching on again has no press to complete.
    EventSystem::SetEnabled(false);
    Tap({0, 0});
    EventSystem::SetEnabled(true);
    EventSystem::Release({0, 0});
    EXPECT_FALSE(FindComponent<Toggle>("T")->IsOn());
}

TEST_F(Widgets, AButtonTakesNoTapMeantForWhatWasThereBefore) {
    LoadCanvas(R"(<object name="G" size="200 200"><CanvasGroup/>
                    <object name="T" size="200 200"><Toggle guardTime="0.4"/></object></object>)");
    const auto toggle = FindComponent<Toggle>("T");
    const auto group = FindComponent<CanvasGroup>("G");
    // Shown by being activated, or by its group fading in long after it was.
    for (const bool byFading : {false, true}) {
        // The pass before ends with the toggle on, so it is reset here.
        toggle->SetOn(false);
        Find("T")->SetActive(byFading);
        group->SetAlpha(byFading ? 0 : 1);
        RunFrames(60);
        Find("T")->SetActive(true);
        group->SetAlpha(1);
        // These 12 frames must stay below the 0.4 s guard, and the 15 after the first tap must
        // carry the total of 27 past it. At 60 frames a second that is 0.2 s and 0.45 s.
        RunFrames(12);
        Tap({0, 0});
        EXPECT_FALSE(toggle->IsOn()) << "tapped in its first 0.4 s, by fading " << byFading;
        RunFrames(15);
        Tap({0, 0});
        EXPECT_TRUE(toggle->IsOn());
    }

    // The toggle is still on from the loop, so a tap that counted would switch it off. The 30
    // frames outlast the guard time, which leaves the press made before the hiding as the only
    // ground for refusing the tap.
    EventSystem::Press({0, 0});
    Find("T")->SetActive(false);
    RunFrames(1);
    Find("T")->SetActive(true);
    RunFrames(30);
    EventSystem::Release({0, 0});
    EXPECT_TRUE(toggle->IsOn()) << "pressed before it was shown again";
}

TEST_F(Widgets, AnAuthoredCallGetsTheControlsValueAndCanBeSwitchedOff) {
    LoadCanvas(R"(<object name="Source" size="400 100">
                    <Slider><changed target="#Copy" call="Slider.SetValue"/></Slider></object>
                  <object name="Copy" at="0 -500"><Slider interactable="false"/></object>)");
    // The source spans x from -200 to 200, so ending at 100 gives (100 + 200) / 400 = 0.75. The
    // rise to y = 300 changes nothing, and the copy takes the value although it is not
    // interactable.
    Drag({-200, 0}, {100, 300});
    EXPECT_NEAR(FindComponent<Slider>("Copy")->Value(), 0.75f, 1e-4);

    // Calls are addressed by index, and 0 is the single one authored in the XML. The source still
    // moves to 0.5 afterwards while the copy stays at 0.75.
    FindComponent<Slider>("Source")->OnChanged().SetCallEnabled(0, false);
    Tap({0, 0});
    EXPECT_NEAR(FindComponent<Slider>("Source")->Value(), 0.5f, 1e-4);
    EXPECT_NEAR(FindComponent<Slider>("Copy")->Value(), 0.75f, 1e-4);
}

TEST_F(Widgets, ADragScrollsInsteadOfTappingAndComesToRestInsideTheContent) {
    LoadCanvas(R"(<object name="View" size="400 400"><ScrollView content="Content"/><Mask/>
                    <object name="Content" anchor="fill-top" pivot="top"><Stack fit="height"/>
                      <object name="T" size="400 1000"><Toggle/></object></object></object>)");
    const Ref<ScrollView> view = FindComponent<ScrollView>("View");
    EXPECT_FLOAT_EQ(view->NormalizedPosition().y, 1);

    // The content is 1000 high in a view of 400, so it can travel 600. The drag covers 300 and the
    // remaining speed the rest, until the content's lower edge rests on the view's at -200.
    Drag({0, -150}, {0, 150});
    EXPECT_GT(view->Velocity().y, 0);
    RunSeconds(3);
    EXPECT_FALSE(FindComponent<Toggle>("T")->IsOn());
    EXPECT_EQ(RectOf("Content").min.y, -200);

    // One step of the wheel moves the content down again, here by more than 100 pixels.
    EventSystem::Wheel({0, 0}, {0, 1});
    RunSeconds(3);
    EXPECT_LT(RectOf("Content").min.y, -300);
    view->SetVerticalPosition(1);
    EXPECT_EQ(RectOf("Content").max.y, 200);
}

TEST_F(Widgets, GroupsFitTheirContentAndFollowItsChanges) {
    LoadCanvas(
        R"(<object name="Column" pivot="top-left"><Stack fit="both" align="end" spacing="10" padding="5"/>
                    <object name="A" size="100 20"/>
                    <object name="Cells"><Grid columns="2" cell="30 30" spacing="10"/>
                      <object name="C1"/><object name="C2"/><object name="C3"/></object>
                    <object name="Badge" size="900 900"><LayoutItem ignore="true"/></object></object>)");
    // Width is 100 + 2 * 5 = 110. Height is 5 + 20 + 10 + 70 + 5 = 110, where 70 is two rows of 30
    // with a gap of 10. The 900 pixel badge is ignored. The grid is 70 wide and aligned to the
    // end, so it starts at x = 35, and C3 opens its second row at y = -75.
    EXPECT_EQ(RectOf("Column"), (Rect{{0, -110}, {110, 0}}));
    EXPECT_EQ(RectOf("C3"), (Rect{{35, -105}, {65, -75}}));

    // Inactive children give up their cell. C2 and C3 now share one row, which makes the column 40
    // pixels shorter and moves C3 to the right-hand cell.
    Find("C1")->SetActive(false);
    RunFrames(1);
    EXPECT_EQ(RectOf("Column"), (Rect{{0, -70}, {110, 0}}));
    EXPECT_EQ(RectOf("C3"), (Rect{{75, -65}, {105, -35}}));
}

TEST_F(Widgets, ALabelInARowWrapsInTheRoomThatIsLeft) {
    LoadCanvas(R"(<object name="Row" size="400 0"><Stack direction="horizontal" fit="height"/>
                    <object name="Icon" size="100 10"/>
                    <object name="Text"><Label text="The last ferry leaves at nine, and I still haven't told him."/></object>
                  </object>)");
    // The row ends at x = 200 and the icon leaves 300 pixels for the text. As the icon is only 10
    // high, a row above 120 can come only from a label wrapped over several lines.
    EXPECT_LE(RectOf("Text").max.x, 200);
    EXPECT_GT(RectOf("Row").Size().y, 120);
}

TEST_F(Widgets, AnInputEditsByCharactersWithinItsLimit) {
    LoadCanvas(
        R"(<object name="Input" size="400 100"><TextInput label="." characterLimit="4"/><Label/></object>)");
    Tap({0, 0});
    const Ref<TextInput> input = TextInput::Focused();
    // The line break is dropped and the limit counts characters, not bytes, so four remain: Ž, o,
    // ё and か. The caret then steps back over か, and erasing backwards removes ё.
    input->Insert("Žo\nёか and more");
    input->MoveCaret(-1);
    input->Erase(-1);
    EXPECT_EQ(input->Text(), "Žoか");
    Tap({0, 500});
    EXPECT_FALSE(TextInput::Focused());
}

}  // namespace
