/*
 * Tests Animator by loading small controllers written as XML onto one actor, running frames of
 * chosen length and checking what they moved. Events reach AnimationListener, whose Note adds to
 * the shared string `notes`, so the order and number of calls can be compared as text. Load must
 * come first in a test: it empties `notes` and renews `animator` and `arm`. Tests of rest and idle
 * motion read World::TakeRedrawRequest, after a first call that drops older requests.
 */
#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/core/Fault.h"
#include "engine/render/CanvasGroup.h"
#include "support/SceneTest.h"

namespace {

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string notes;

class AnimationListener final : public Component {
public:
    static void Describe(Type<AnimationListener>& type) {
        type.Operation("Note", &AnimationListener::Note)
            .Operation("Hide", &AnimationListener::Hide)
            .Operation("Vanish", &AnimationListener::Vanish);
    }

    void Note(const std::string& text) { notes += text; }
    void Hide() { Owner().SetActive(false); }
    void Vanish() { Owner().DestroyNow(); }
};
ENGINE_COMPONENT(AnimationListener);

class AnimatorTest : public tests::SceneTest {
protected:
    // Each call writes its controller under a new path, so that a test which loads in a loop does
    // not reuse the one before. The Arm is authored at x = 10, from which the offsets in the tests
    // count.
    void Load(std::string_view controller, bool active = true) {
        notes.clear();
        const std::string path = fmt::format("Animations/Test{}", ++loads);
        files.Write(path + ".xml", fmt::format("<animator>{}</animator>", controller));
        LoadScreen(fmt::format(R"(
            <object name="Actor" active="{}">
              <Animator controller="{}"/><AnimationListener/><CanvasGroup/>
              <object name="Body"><object name="Arm" at="10 0"/></object>
            </object>)",
                               active, path));
        animator = FindComponent<Animator>("Actor");
        arm = Find("Arm");
    }

    float Alpha() const { return animator->GetComponent<CanvasGroup>()->Alpha(); }

    Ref<Animator> animator;
    Ref<Object> arm;
    int loads = 0;
};

// Closed has no track for the Arm, so leaving Open must bring it back to its authored place. In
// Open, opacity and offset run linearly for 1 s, so half a second gives 0.5 and 10 + 50 = 60.
constexpr std::string_view panel = R"(
    <bool name="IsOpen"/>
    <layer name="Base">
      <state name="Closed"><track property="opacity" keys="0"/><transition to="Open" if="IsOpen"/></state>
      <state name="Open">
        <track property="opacity" keys="0: 0; 1: 1" ease="linear"/>
        <track path="#Arm" property="offset" keys="0: 0 0; 1: 100 0" ease="linear"/>
        <transition to="Closed" if="!IsOpen" fade="1"/>
      </state>
    </layer>)";

// Every run covers 10 s of animation, as the frame time is divided by the speed. A ends at 0.5 s
// and Instant passes at once, so Loop has 9.5 s: `[` at its start, then `][` at 2, 4, 6 and 8 s.
// The events of A are authored out of order, but are expected by time.
TEST_F(AnimatorTest, NoEventIsSkippedOrRepeatedAtAnySpeedOrFrameTime) {
    const struct {
        float speed;
        int frames;
    } runs[] = {{1, 600}, {1, 7}, {1, 1}, {100, 6}, {100, 1}, {0.5f, 997}};
    for (const auto& [speed, frames] : runs) {
        Load(R"(<layer>
            <state name="A" length="0.5">
              <event time="0.5" call="Note" value="b"/><event time="0" call="Note" value="a"/>
              <transition to="Instant" fade="0.3"/>
            </state>
            <state name="Instant"><event call="Note" value="c"/><transition to="Loop"/></state>
            <state name="Loop" length="2" loop="true">
              <event time="0" call="Note" value="["/><event time="2" call="Note" value="]"/>
            </state></layer>)");
        animator->SetSpeed(speed);
        RunFrames(frames, 10.0 / speed / frames);
        EXPECT_EQ(notes, "abc[][][][][") << speed << " times, in " << frames << " frames";
    }
}

// One frame of 5 s spans many rounds of the loop, so after the object is hidden or destroyed at
// 0.2 s neither `b` nor the `a` of a later round may follow. The second frame checks that it stays
// so.
TEST_F(AnimatorTest, AnEventMayDeactivateOrDestroyItsObject) {
    for (const char* call : {"Hide", "Vanish"}) {
        Load(fmt::format(R"(<layer><state name="A" loop="true">
            <event time="0.1" call="Note" value="a"/><event time="0.2" call="{}"/>
            <event time="0.3" call="Note" value="b"/></state></layer>)",
                         call));
        RunFrames(2, 5);
        EXPECT_EQ(notes, "a") << call;
    }
}

// Parameters can be set on an inactive object, and an unknown one is let pass. Values are expected
// right after activation, with no frame run; deactivating clears the parameters and puts the arm
// back to 10.
TEST_F(AnimatorTest, ShowsItsFirstStateAtOnceAndKeepsParametersUntilDeactivated) {
    Load(panel, false);
    animator->SetBool("IsOpen", true);
    animator->SetBool("Unknown", true);
    animator->Owner().SetActive(true);
    EXPECT_EQ(Alpha(), 0);

    RunSeconds(0.5);
    EXPECT_EQ(animator->CurrentState(), "Open");
    EXPECT_NEAR(Alpha(), 0.5, 1e-3);
    EXPECT_NEAR(arm->AnchoredPosition().x, 60, 0.1);

    animator->Owner().SetActive(false);
    animator->Owner().SetActive(true);
    EXPECT_FALSE(animator->GetBool("IsOpen"));
    EXPECT_EQ(Alpha(), 0);
    EXPECT_EQ(arm->AnchoredPosition().x, 10);
}

TEST_F(AnimatorTest, FadesToAuthoredValuesAndThenRests) {
    Load(panel);
    animator->SetBool("IsOpen", true);
    RunSeconds(2);
    animator->SetBool("IsOpen", false);
    RunSeconds(0.5);
    // Halfway through the fade of 1 s, opacity is between 1 and 0, and the arm between 110 and its
    // authored 10, so at 60.
    EXPECT_NEAR(Alpha(), 0.5, 1e-3);
    EXPECT_NEAR(arm->AnchoredPosition().x, 60, 0.1);
    RunSeconds(1);
    EXPECT_EQ(arm->AnchoredPosition().x, 10);

    // Moves the arm by hand once the fade is over: an animator at rest must neither put it back
    // nor ask for a redraw. The request left by the move itself is taken first.
    arm->SetAnchoredPosition({7, 7});
    World::TakeRedrawRequest();
    RunSeconds(1);
    EXPECT_EQ(World::TakeRedrawRequest(), Redraw::none);
    EXPECT_EQ(arm->AnchoredPosition().x, 7);
}

TEST_F(AnimatorTest, ACloneMadeInMotionAnimatesItselfFromTheAuthoredValues) {
    Load(panel);
    animator->SetBool("IsOpen", true);
    RunSeconds(1);
    const Ref<Object> clone = animator->Owner().Clone();
    EXPECT_EQ(clone->Find("Body/Arm")->AnchoredPosition().x, 10);
    EXPECT_NEAR(arm->AnchoredPosition().x, 110, 0.1);
}

TEST_F(AnimatorTest, LayersBlendByWeightAndSleepAtZero) {
    Load(R"(<trigger name="Again"/>
        <layer><state name="Rest"><track path="Body/Arm" property="rotation" keys="10"/></state></layer>
        <layer name="Raise" weight="0"><state name="Up" length="1">
          <track path="#Arm" property="rotation" keys="50"/><event call="Note" value="!"/></state>
          <transition to="Up" if="Again"/></layer>
        <layer name="Wave" weight="0" additive="true"><state name="Wave" loop="true">
          <track path="#Arm" property="rotation" keys="0: 4; 1: 8"/></state></layer>)");
    World::TakeRedrawRequest();
    animator->SetTrigger("Again");
    RunSeconds(0.5);
    EXPECT_EQ(World::TakeRedrawRequest(), Redraw::none);
    EXPECT_EQ(notes, "");

    animator->SetLayerWeight("Raise", 0.5f);
    animator->SetLayerWeight("Wave", 1);
    RunFrames(1);
    // Raise at half weight goes from 10 halfway to 50, which is 30, and Wave adds the 4 of its
    // first key: 34. That Wave is at its first key shows it did not run while its weight was 0.
    EXPECT_NEAR(arm->Rotation(), 34, 0.01);
    EXPECT_EQ(notes, "!");

    animator->SetLayerWeight("Raise", 0);
    animator->SetLayerWeight("Wave", 0);
    RunFrames(1);
    EXPECT_EQ(arm->Rotation(), 10);
}

TEST_F(AnimatorTest, OnlyALoopGoingRoundIsIdleMotion) {
    Load(R"(<trigger name="Wave"/>
        <layer><state name="Breathe" length="2" loop="true">
            <track path="#Arm" property="rotation" keys="0: 0; 1: 5; 2: 0"/><transition to="Wave" if="Wave"/></state>
          <state name="Wave" length="0.5"><track path="#Arm" property="rotation" keys="0: 0; 0.5: 40"/>
            <transition to="Breathe" fade="0.5"/></state></layer>)");
    // Slow idle motion takes a step in every sixth frame.
    const auto framesAfter = [&](double seconds) {
        // Drops the requests of the run-up, so the result speaks for the following six frames, 0.1
        // s, alone.
        RunSeconds(seconds);
        World::TakeRedrawRequest();
        RunFrames(6);
        return World::TakeRedrawRequest();
    };
    EXPECT_EQ(framesAfter(0.1), Redraw::idleMotion);
    arm->SetScale({2, 2});
    RunFrames(1);
    EXPECT_EQ(World::TakeRedrawRequest(), Redraw::attended) << "a change that code makes is never idle";

    // From the trigger on, the windows are 0 to 0.1 s, 0.4 to 0.5, 0.9 to 1.0 and 1.3 to 1.4. The
    // one-shot lasts until 0.5 and its fade until 1.0, so only the last window sees the loop
    // alone.
    animator->SetTrigger("Wave");
    EXPECT_EQ(framesAfter(0), Redraw::attended) << "entering the one-shot";
    EXPECT_EQ(framesAfter(0.3), Redraw::attended) << "playing it";
    EXPECT_EQ(framesAfter(0.4), Redraw::attended) << "fading from it";
    EXPECT_EQ(framesAfter(0.3), Redraw::idleMotion) << "going round once more";
}

TEST_F(AnimatorTest, ALoopGoingRoundMovesOnlyInTheStepsOfIdleMotionAtItsPaceAndLosesNoTime) {
    // Each frame is a 60th of a second; the turns are in hundredths of a degree. A loop that turns by half a
    // degree or less in a slow step moves in them, every sixth frame; a quicker one every third frame.
    const struct {
        std::string_view keys;
        int framesInStep, perFrame;
    } cases[] = {{"0: 0; 2: 6", 6, 5}, {"0: 0; 2: 24", 3, 20}};
    // The first loop turns 0.05 degrees a frame and 0.3 in six, so it steps by 30 hundredths twice
    // in 12 frames. The second turns 0.2 a frame, 1.2 in six, and so steps by 60 hundredths four
    // times.
    for (const auto& [keys, framesInStep, perFrame] : cases) {
        Load(fmt::format(R"(<trigger name="Raise"/>
            <layer><state name="Breathe" length="2" loop="true">
                <track path="#Arm" property="rotation" keys="{}" ease="linear"/>
                <transition to="Raise" if="Raise"/></state>
              <state name="Raise" length="2"><track path="#Arm" property="rotation" keys="0: 0; 2: 120" ease="linear"/>
                </state></layer>)",
                         keys));
        const auto turnsOfFrames = [&](int count) {
            std::vector<int> turns;
            for (float before = arm->Rotation(); count-- > 0; before = arm->Rotation()) {
                RunFrames(1);
                turns.push_back(static_cast<int>(std::lround(100 * (arm->Rotation() - before))));
            }
            return turns;
        };
        RunSeconds(0.5);
        const std::vector<int> looping = turnsOfFrames(12);
        EXPECT_EQ(std::ranges::count(looping, perFrame * framesInStep), 12 / framesInStep)
            << keys << ": it moves by all it waited";
        EXPECT_EQ(std::ranges::count(looping, 0), 12 - 12 / framesInStep)
            << keys << ": and waits in the others";

        animator->SetTrigger("Raise");
        // The frame that enters Raise also holds the jump from the loop's angle, so it is left out
        // of the count.
        RunFrames(1);
        EXPECT_THAT(turnsOfFrames(4), ElementsAre(100, 100, 100, 100))
            << "a state that plays once moves in every frame";
    }
}

// While mode is not 2 the trigger stays set. Once used it must be gone by the next frame, or First
// would go from B back to A; yet Second has to see it too.
TEST_F(AnimatorTest, ATriggerWaitsAndIsUsedOnceByEveryLayer) {
    Load(R"(<trigger name="Go"/><int name="mode"/>
        <layer name="First">
          <state name="A"><transition to="B" if="Go, mode=2"/></state>
          <state name="B"><transition to="A" if="Go"/></state></layer>
        <layer name="Second"><state name="A"/><state name="B"/><transition to="B" if="Go, mode=2"/></layer>)");
    animator->SetTrigger("Go");
    RunFrames(3);
    EXPECT_EQ(animator->CurrentState("First"), "A");
    animator->SetInteger("mode", 2);
    RunFrames(3);
    EXPECT_EQ(animator->CurrentState("First"), "B");
    EXPECT_EQ(animator->CurrentState("Second"), "B");
    EXPECT_FALSE(animator->GetBool("Go"));
}

TEST_F(AnimatorTest, ACircleOfInstantTransitionsDoesNotHangTheFrame) {
    Load(R"(<layer><state name="A"><event call="Note" value="a"/><transition to="B"/></state>
        <state name="B"><transition to="A"/></state></layer>)");
    RunFrames(1);
    // Reaching this line at all is the main check; the bound lets A note its event three times at
    // most.
    EXPECT_LE(notes.size(), 3u);
}

TEST_F(AnimatorTest, MistakesAreReportedWithTheirPlace) {
    const std::pair<const char*, const char*> mistakes[] = {
        {R"(<track path="Leg" property="scale" keys="1"/>)", "Leg"},
        {R"(<track path="Body" property="color" keys="#fff"/>)", "Body"},
        {R"(<track property="scale" keys="1: 1; 0: 2"/>)", "time"},
        {R"(<event call="Nothing"/>)", "Nothing"},
        {R"(<event call="Note"/>)", "needs a value"},
        {R"(<transition to="Nowhere"/>)", "Nowhere"},
        {R"(<transition to="A" if="Unheard"/>)", "Unheard"}};
    Load("", false);
    for (const auto& [line, complaint] : mistakes) {
        files.Write("Bad.xml",
                    fmt::format("<animator><layer><state name='A'>\n{}</state></layer></animator>", line));
        const auto check = [&] {
            animator->SetController(nullptr);
            animator->SetController(AnimatorController::Load("Bad"));
            animator->Check();
        };
        EXPECT_THAT(check, ThrowsMessage<Fault>(AllOf(HasSubstr("Bad.xml:2"), HasSubstr(complaint))));
    }

    Load(R"(<layer><state name="A"><track path="Leg" property="scale" keys="2"/></state></layer>)");
    // Here the mistake is gathered as a fault, not thrown, and must be reported just once.
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("Leg")));
    Load(
        R"(<layer><state name="A"><track path="Leg" property="scale" keys="2" optional="true"/></state></layer>)");
}

}  // namespace
