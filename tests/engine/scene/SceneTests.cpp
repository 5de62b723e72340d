/*
 * Checks the scene system from outside: small components note what happens to them in one shared
 * list, and tests compare that list with the order they expect. Screens and templates come as
 * inline XML, are loaded through the fixture and are moved on by running frames. Taking the list
 * also empties it, so a test first drains what its preparation caused and then sees just the
 * effects of the step it examines. Where order is not the question, tests look at handles, found
 * objects, rectangles or reported errors instead.
 */
#include "engine/core/Fault.h"
#include "engine/scene/Template.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

using namespace engine;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

namespace {

std::vector<std::string> heard;

std::vector<std::string> TakeHeard() {
    return std::exchange(heard, {});
}

// The names given in Describe are the ones the XML below uses: other and numbers as attributes,
// entries and poke as child elements. Operations are reached by name too, from a poke call such as
// "Probe.Note" or from Invoke("Ring", ...).
class Probe final : public Component {
public:
    struct Entry {
        static void Describe(Type<Entry>& type) { type.Field("target", &Entry::target); }
        Ref<Object> target;
    };

    static void Describe(Type<Probe>& type) {
        type.Field("other", &Probe::other)
            .Field("entries", &Probe::entries)
            .Field("numbers", &Probe::numbers)
            .Field("poke", &Probe::poke)
            .Operation("Note", &Probe::Note)
            .Operation("Ring", &Probe::Ring);
    }

    // The owner's name is read at the moment of the call, so a renamed object is heard under its
    // new name. The clone test depends on this.
    void Note(const std::string& what) { heard.push_back(Owner().Name() + " " + what); }
    void Ring() { Note("ring"); }

    void SetUp() override { Note("setup"); }
    void OnEnable() override { Note("enable"); }
    void OnScreenLoaded(const ScreenInfo& screen) override { Note("loaded " + screen.name); }
    void Start() override { Note("start"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

    Ref<Probe> other;
    std::vector<Entry> entries;
    std::vector<int> numbers;
    Event poke;
};
ENGINE_COMPONENT(Probe);

// Its notes carry no object name, since a single instance is used and just the order of the phases
// matters.
class PhaseProbe final : public Component {
public:
    void Start() override { StartRoutine(Run()); }
    void Update() override { heard.emplace_back("update"); }
    void Animate() override { heard.emplace_back("animate"); }
    void LateUpdate() override { heard.emplace_back("late"); }

private:
    Routine Run() {
        co_await NextFrame();
        heard.emplace_back("routine");
        // Destroy takes effect late: the object still gets its animate and late phases and the
        // routine still reaches the end of this frame, but no second "update" follows.
        Owner().Destroy();
        co_await EndOfFrame();
        heard.emplace_back("end of frame");
    }
};
ENGINE_COMPONENT(PhaseProbe);

class Scene : public tests::SceneTest {
protected:
    // Runs one frame so that setup, loading and start are over, then drops their notes. Tests that
    // begin here therefore don't expect "A setup" or "A start".
    Ref<Probe> LoadOneProbe() {
        LoadScreen(R"(<object name="A"><Probe/></object>)");
        RunFrames(1);
        TakeHeard();
        return FindComponent<Probe>("A");
    }

    // The list outlives a single test, so anything left in it would otherwise appear at the head
    // of the next test's notes.
    Scene() { TakeHeard(); }
};

// Notes first and waits afterwards, so n waits that have ended give n + 1 ticks. The handle is a
// parameter, which the coroutine keeps in its own frame between resumptions.
Routine Tick(Ref<Probe> probe, double seconds) {
    while (true) {
        probe->Note("tick");
        co_await Seconds(seconds);
    }
}

// Priority puts Hub before A for setup and start, while the loaded event goes in document order.
// Hidden stays silent until it is activated.
TEST_F(Scene, SetsUpByPriorityThenDocumentOrderAndStartsAfterTheLoadedEvent) {
    LoadScreen(R"(<object name="A"><Probe/><object name="Hidden" active="false"><Probe/></object></object>
                  <object name="Hub"><Probe priority="1"/></object>)");
    RunFrames(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("Hub setup", "Hub enable", "A setup", "A enable", "A loaded Test",
                                         "Hub loaded Test", "Hub start", "A start"));

    // Setup and enable come at once on activation, but start waits for the next frame. Switching A
    // off and on reaches its child as well, yet repeats neither setup nor start.
    Find("Hidden")->SetActive(true);
    Find("A")->SetActive(false);
    Find("A")->SetActive(true);
    RunFrames(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("Hidden setup", "Hidden enable", "A disable", "Hidden disable",
                                         "A enable", "Hidden enable", "Hidden start"));
}

TEST_F(Scene, AFrameRunsItsPhasesInOrderAndDestroysLast) {
    LoadScreen(R"(<object name="A"><PhaseProbe/></object>)");
    RunFrames(1);
    TakeHeard();
    // The first frame ran Start, which took the routine up to its NextFrame. Of these two frames
    // the first yields the five notes and the second yields none, because the object is gone by
    // then.
    RunFrames(2);
    EXPECT_THAT(TakeHeard(), ElementsAre("update", "routine", "animate", "late", "end of frame"));
}

TEST_F(Scene, AHandleIsEmptyOnceItsTargetIsDestroyed) {
    const Ref<Probe> probe = LoadOneProbe();
    const Ref<Object> object = Find("A");
    object->Destroy();
    // Destroy only marks the object, so the handle still holds until the frame has run.
    EXPECT_TRUE(probe);
    RunFrames(1);
    EXPECT_FALSE(object);
    EXPECT_THAT([&] { probe->Ring(); }, testing::ThrowsMessage<Fault>(HasSubstr("Probe")));
    EXPECT_THAT(TakeHeard(), ElementsAre("A disable", "A destroy"));
}

TEST_F(Scene, AnObjectThatWasJustDestroyedCannotBeMovedBackIn) {
    LoadScreen(R"(<object name="A"><object name="Gone"/><object name="Stays"/></object><object name="B"/>)");
    // Find returns a handle; it is dereferenced here so that the later calls go to the object
    // itself and not through the handle.
    Object& gone = *Find("Gone");
    gone.DestroyNow();
    gone.SetAsFirstSibling();
    gone.SetParent(Find("B"));
    gone.KeepAcrossScreens();
    RunFrames(1);
    EXPECT_EQ(Find("A")->ChildCount(), 1);
    EXPECT_EQ(Find("B")->ChildCount(), 0);
}

// Loading B destroys A, whose OnDestroy creates a new object in the middle of the change. That
// object has to go with the old screen.
TEST_F(Scene, WhatAScreenMakesAsItGoesDoesNotReachTheNext) {
    class Litterer final : public Component {
    public:
        void OnDestroy() override { Object::Create("Litter"); }
    };
    LoadScreen(R"(<object name="A"/>)");
    Find("A")->AddComponent<Litterer>();
    LoadScreen(R"(<object name="B"/>)");
    EXPECT_FALSE(Find("Litter"));
}

TEST_F(Scene, ARoutineMayStopItself) {
    const Ref<Probe> probe = LoadOneProbe();
    const auto quitter = [](Ref<Probe> self) -> Routine {
        co_await NextFrame();
        // Stopping does not cut the running body short: it goes on to its next co_await and is not
        // resumed from there. Hence "last words" is heard and "too late" is not. The pending
        // Invoke is no routine and still rings.
        self->StopAllRoutines();
        self->Note("last words");
        co_await NextFrame();
        self->Note("too late");
    };
    probe->StartRoutine(quitter(probe));
    probe->Invoke("Ring", 0.1);
    RunSeconds(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("A last words", "A ring"));
}

TEST_F(Scene, RoutinesKeepTimeAndEndByNameOrWithTheirObject) {
    const Ref<Probe> probe = LoadOneProbe();
    const auto outer = [](Ref<Probe> self) -> Routine { co_await Tick(self, 0.5); };
    probe->StartRoutine("Slow", outer(probe));
    // The first tick comes as the routine starts. The second is due after 0.5 seconds, which is
    // the 30th frame, so 29 frames give one note and one more frame gives the next.
    RunFrames(29);
    EXPECT_EQ(TakeHeard().size(), 1u);
    RunFrames(1);
    EXPECT_EQ(TakeHeard().size(), 1u);

    probe->StartRoutine("Fast", Tick(probe, 0));
    probe->StopRoutine("Slow");
    // Fast ticks once on starting and once in each of the 60 frames, 61 in all. If Slow were still
    // running, its half-second ticks would raise the count.
    RunFrames(60);
    EXPECT_EQ(TakeHeard().size(), 61u);

    // Deactivating ends the routines for good; activating again does not resume them, so no tick
    // follows.
    probe->Owner().SetActive(false);
    probe->Owner().SetActive(true);
    RunFrames(5);
    EXPECT_THAT(TakeHeard(), ElementsAre("A disable", "A enable"));
}

TEST_F(Scene, AFaultIsReportedWithThePathAndTheFrameGoesOn) {
    const Ref<Probe> probe = LoadOneProbe();
    // The empty handle faults at the first line of Tick. The report names the object and component
    // that started the routine, and the Invoke on the same component still runs.
    probe->StartRoutine(Tick({}, 0));
    probe->Invoke("Ring", 0);
    RunFrames(1);
    EXPECT_THAT(Faults::Take(), ElementsAre(HasSubstr("A (Probe): an empty reference")));
    EXPECT_THAT(TakeHeard(), ElementsAre("A ring"));
}

TEST_F(Scene, ACloneRefersToItsOwnPartsAndToTheSameOutside) {
    LoadScreen(R"(<object name="Outside"/>
                  <object name="Card">
                    <Probe other="Inner"><entries target="Inner"/><entries target="/Outside"/>
                      <poke target="Inner" call="Probe.Note" value="poked"/></Probe>
                    <object name="Inner"><Probe/></object>
                  </object>)");
    const Ref<Object> clone = Find("Card")->Clone();
    const Ref<Probe> probe = clone->GetComponent<Probe>();
    // The new name tells the clone's part from the original Inner, which would otherwise be heard
    // under the same name.
    clone->Find("Inner")->SetName("Twin");
    TakeHeard();
    probe->poke.Invoke();

    EXPECT_EQ(probe->other->Owner().Path(), "Card(Clone)/Twin");
    EXPECT_EQ(probe->entries.at(0).target, clone->Find("Twin"));
    EXPECT_EQ(probe->entries.at(1).target, Find("Outside"));
    EXPECT_THAT(TakeHeard(), ElementsAre("Twin poked"));
}

TEST_F(Scene, LookupFindsInactiveObjectsButPrefersActiveOnes) {
    LoadScreen(R"(<object name="Root"><object name="X" tag="off" active="false"><object name="Only"/></object>
                    <object name="X" tag="on"/></object>)");
    // The inactive X comes first in the document, yet the active one wins. X/Only is found through
    // the inactive X, as the other has no such child. Root/Only fails because a path may not skip
    // a level.
    EXPECT_EQ(Find("X")->Tag(), "on");
    EXPECT_EQ(Find("Root/X")->Tag(), "on");
    EXPECT_TRUE(Find("X/Only"));
    EXPECT_FALSE(Find("Root/Only"));
}

TEST_F(Scene, OverridesChangeATemplateAndAnchorsPlaceIt) {
    files.Write("Templates/Card.xml", R"(<object name="Card" size="200 100">
        <Probe numbers="1, 2"><poke call="Probe.Note" value="first"/></Probe>
        <object name="Body" anchor="fill" inset="10 20 30 40"><object name="Dot" anchor="top-right"/></object>
      </object>)");
    LoadScreen(R"(<object name="Mine" from="Templates/Card" at="5 0">
        <Probe numbers="3"><poke call="Probe.Note" value="second"/></Probe>
        <object name="Body/Dot" at="0 -1"/></object>)");
    TakeHeard();
    FindComponent<Probe>("Mine")->poke.Invoke();

    // An override replaces a plain field, so numbers is 3 alone, but adds its calls to an event
    // after those of the template.
    EXPECT_THAT(TakeHeard(), ElementsAre("Mine first", "Mine second"));
    EXPECT_THAT(FindComponent<Probe>("Mine")->numbers, ElementsAre(3));
    // Mine is 200 by 100 around (5, 0), so it spans -95 to 105 and -50 to 50. The insets count
    // left, top, right, bottom: -95 + 10 = -85, 50 - 20 = 30, 105 - 30 = 75, -50 + 40 = -10. Dot
    // sits at the top right corner, moved down by 1.
    EXPECT_EQ(Find("Body")->WorldRect(), (Rect{{-85, -10}, {75, 30}}));
    EXPECT_EQ(Find("Dot")->WorldPosition(), Vec2(75, 29));
    EXPECT_EQ(Template::Load("Templates/Card")->Clone(Find("Dot"))->Name(), "Card(Clone)");
}

TEST_F(Scene, ABadScreenIsReportedWithItsLineAndTheOldOneStays) {
    files.Write("Templates/Loop.xml", R"(<object name="Loop"><object from="Templates/Loop"/></object>)");
    const std::pair<const char*, const char*> cases[]{
        {R"(<Nothing/>)", "Screens/Bad.xml:2: unknown component <Nothing>"},
        {R"(<Probe colour="1"/>)", "Screens/Bad.xml:2: <Probe> has no field \"colour\""},
        {R"(<Probe numbers="1, x"/>)", "Screens/Bad.xml:2: \"x\" is not a whole number"},
        {R"(<Probe other="/A"/>)", "Screens/Bad.xml:2: no object \"/A\""},
        {R"(<Probe other="C"/><object name="C"/>)", "Screens/Bad.xml:2: the object \"C\" has no Probe"},
        {R"(<Probe><poke call="Probe.Sing"/></Probe>)", "Screens/Bad.xml:2: Probe has no operation \"Sing\""},
        {R"(<object name="C" anchor="middle"/>)", "Screens/Bad.xml:2: unknown anchor"},
        {R"(<object from="Templates/None"/>)", "Screens/Bad.xml:2: no template"},
        {R"(<object from="Templates/Loop"/>)", "Templates/Loop.xml:1: the template"},
        {R"(<Probe>)", "Screens/Bad.xml:2: malformed XML"},
    };
    const Ref<Probe> old = LoadOneProbe();
    std::vector<std::string> told;
    Screens::OnFailure([&told](const std::string& screen, const std::string& error) {
        told.push_back(screen + ": " + error);
    });
    for (const auto& [content, message] : cases) {
        const tests::LogCapture log;
        LoadScreen(std::string("<object name=\"B\">\n") + content + "</object>", "Bad");
        EXPECT_THAT(log.lines, ElementsAre(HasSubstr(message)));
        EXPECT_THAT(std::exchange(told, {}), ElementsAre(AllOf(StartsWith("Bad: "), HasSubstr(message))));
    }
    // The callback holds a reference to the local list told, so it has to be removed before the
    // test returns.
    Screens::OnFailure(nullptr);
    EXPECT_TRUE(old);
    // No Probe of a failed screen was set up, or its notes would be here.
    EXPECT_THAT(TakeHeard(), IsEmpty());
}

TEST_F(Scene, ScreensLoadBesideOrInPlaceAndCanBeHeld) {
    files.Write("Stages/Side.xml", R"(<screen><object name="Side"/></screen>)");
    files.Write("Screens/MainMenu.xml", R"(<screen><object name="Menu"/></screen>)");
    LoadScreen(R"(<object name="Kept"/><object name="Lost"/>)");
    Find("Kept")->KeepAcrossScreens();
    Screens::LoadAdditive("Side");
    const auto load = Screens::Load(1);
    // A held load stops at 0.9 and leaves the present screens in place. Once released, it needs
    // one frame to finish, and removes the additive screen along with the main one, but not the
    // kept object.
    load->allowActivation = false;
    RunFrames(3);
    EXPECT_FLOAT_EQ(load->progress, 0.9f);
    EXPECT_TRUE(Find("Side") && Find("Lost") && !Find("Menu") && Screens::IsLoaded("Side"));

    load->allowActivation = true;
    RunFrames(1);
    EXPECT_TRUE(load->isDone);
    EXPECT_TRUE(Find("Kept") && Find("Menu") && !Find("Lost") && !Find("Side") && !Screens::IsLoaded("Side"));
    EXPECT_EQ(Screens::Active().buildIndex, 1);
}

}  // namespace
