/*
 * Poses and moves figures, then checks the pixels they leave or the redraws that `World` was asked
 * for. Scenes are loaded from text, bones are turned or frames are run, and `Seen` reads a colour
 * from a fresh capture. Motion is counted rather than looked at: a bone's rotation is compared
 * from frame to frame, or the redraw request is taken after each one. Earlier requests are taken
 * and dropped before counting, so that they do not count.
 */
#include <fmt/format.h>

#include "DrawingTest.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"

namespace tests {
namespace {

using namespace engine;
using FigureTest = DrawingTest;

// The limb covers x from 0 to 40 and y from 0 to -400 of the figure, and its joint is at (20,
// -200). The layer's offset of (77, 55) must not shift it, or x = 20 would miss it.
constexpr std::string_view arm = R"(
    <object name="Figure"><Skeleton/>
      <object name="BONE_Arm" at="20 0"><object name="BONE_Forearm" at="0 -200"/></object>
      <object name="Layer" at="77 55">
        <SpriteMesh sprite="Art/limb" color="#00ff00" bones="#BONE_Arm, #BONE_Forearm" blend="30"/>
      </object>
    </object>)";

TEST_F(FigureTest, AMeshAppearsWhereItWasDrawnAndBendsAtItsJoint) {
    LoadCanvas(arm);
    EXPECT_EQ(Seen(20, -380), green);
    EXPECT_EQ(Seen(50, -380), black);
    // The point (20, -380) lies 180 below the joint, so a quarter turn takes it to (20 + 180,
    // -200). The upper arm, at y = -100, stays.
    Find("BONE_Forearm")->SetRotation(90);
    EXPECT_EQ(Seen(20, -100), green);
    EXPECT_EQ(Seen(20, -200), green);
    EXPECT_EQ(Seen(200, -200), green);
    EXPECT_EQ(Seen(20, -380), black);
}

// The clone must take over the rest pose as well as the bent one. If it took the bent pose for
// rest, the limb would look straight at 90 degrees and bent at 0.
TEST_F(FigureTest, ACloneOfAPosedFigureKeepsTheRestPose) {
    LoadCanvas(arm);
    Find("BONE_Forearm")->SetRotation(90);
    const Ref<Object> clone = Find("Figure")->Clone(Find("Canvas"));
    Find("Figure")->DestroyNow();
    EXPECT_EQ(Seen(200, -200), green);
    clone->FindDescendant("BONE_Forearm")->SetRotation(0);
    EXPECT_EQ(Seen(20, -380), green);
}

// One jerk of the head swings the hair from 5 degrees to below 1. It must come back to exactly 5,
// since a bone that still crept would go on asking for redraws.
TEST_F(FigureTest, AnElasticBoneTrailsAndComesToRest) {
    LoadCanvas(R"(<object name="Head"><object name="Hair" rotation="5"><ElasticBone/></object></object>)");
    RunFrames(1);
    Find("Head")->SetAnchoredPosition({20, 0});
    RunFrames(1);
    EXPECT_LT(Find("Hair")->Rotation(), 1);
    RunSeconds(4);
    EXPECT_EQ(Find("Hair")->Rotation(), 5);
    World::TakeRedrawRequest();
    RunFrames(2);
    EXPECT_EQ(World::TakeRedrawRequest(), Redraw::none);
}

// The slow sway goes 10 units a second and moves the hair in 2 of 12 frames; the quick one goes 12
// / 0.2 = 60 a second and moves it in 4. The nod plays once, at 150 a second, and moves it in each
// frame.
TEST_F(FigureTest, AnElasticBoneSwaysAtTheRateOfWhatMovesIt) {
    // A slow sway, and a quick one.
    const struct {
        std::string_view length, keys;
        int moving;
    } cases[] = {{"2", "0: 0 0; 1: 10 0; 2: 0 0", 2}, {"0.4", "0: 0 0; 0.2: 12 0; 0.4: 0 0", 4}};
    for (const auto& [length, keys, moving] : cases) {
        // A file of its own, since a controller is loaded once.
        files.Write(fmt::format("Animations/Nod{}.xml", length),
                    fmt::format(R"(<animator><trigger name="Nod"/><layer>
            <state name="Sway" length="{}" loop="true"><track path="Head" property="offset" keys="{}"/>
              <transition to="Nod" if="Nod"/></state>
            <state name="Nod" length="2"><track path="Head" property="offset" keys="0: 0 0; 2: 300 0"/></state>
            </layer></animator>)",
                                length, keys));
        LoadCanvas(fmt::format(R"(<object name="Figure"><Animator controller="Animations/Nod{}"/>
            <object name="Head"><object name="Hair"><ElasticBone/></object></object></object>)",
                               length));
        const auto framesThatMoveIt = [&](int count) {
            int moving = 0;
            for (float before = Find("Hair")->Rotation(); count-- > 0; before = Find("Hair")->Rotation()) {
                RunFrames(1);
                moving += Find("Hair")->Rotation() != before;
            }
            return moving;
        };
        RunSeconds(1);
        EXPECT_EQ(framesThatMoveIt(12), moving) << "idle motion: " << keys;
        FindComponent<Animator>("Figure")->SetTrigger("Nod");
        EXPECT_EQ(framesThatMoveIt(6), 6) << "a state that plays once";
    }
}

// Emission ends after 0.5 seconds, but a particle lives for 2: after one second it is 200 units
// up, and after 2.2 all are gone. The object then goes too, which empties the reference.
TEST_F(FigureTest, ParticlesFlyAndOutliveTheirEmission) {
    LoadCanvas(R"(<object name="Burst"><ParticleSystem burst="3" duration="0.5" life="2 2" speed="200 200"
                    angle="90 90" size="60 60" colors="#ff0000" destroyWhenDone="true"/></object>)");
    const Ref<ParticleSystem> system = FindComponent<ParticleSystem>();
    EXPECT_TRUE(system->IsEmitting());
    RunSeconds(1);
    EXPECT_FALSE(system->IsEmitting());
    EXPECT_EQ(Seen(0, 200), red);
    RunSeconds(1.2);
    EXPECT_FALSE(system);
}

// Speeds up to 20 take 2 redraws in 12 frames, and up to 60 take 4. Gravity of 2000 adds 1000
// units a second in the first half second, so even slow particles then need each frame.
TEST_F(FigureTest, OnlySlowParticlesAreIdleMotionAndTheSlowestMoveInSlowSteps) {
    const struct {
        std::string_view fields;
        Redraw redraw;
        int framesOfTwelve;
    } cases[] = {
        {R"(burst="5" speed="5 20")", Redraw::idleMotion, 2},
        {R"(burst="5" speed="20 60")", Redraw::idleMotion, 4},
        {R"(rate="20" loop="true" speed="20 60")", Redraw::idleMotion, 4},
        {R"(burst="5" speed="20 400")", Redraw::attended, 12},
        {R"(burst="5" speed="20 60" gravity="0 -2000")", Redraw::attended, 12},
    };
    for (const auto& [fields, redraw, framesOfTwelve] : cases) {
        LoadCanvas(fmt::format(R"(<object name="Sky"><ParticleSystem life="9 9" {}/></object>)", fields));
        RunSeconds(0.5);
        World::TakeRedrawRequest();
        int asking = 0;
        Redraw most = Redraw::none;
        for (int frame = 0; frame < 12; ++frame) {
            RunFrames(1);
            const Redraw asked = World::TakeRedrawRequest();
            asking += asked != Redraw::none;
            most = std::max(most, asked);
        }
        EXPECT_EQ(most, redraw) << fields;
        EXPECT_EQ(asking, framesOfTwelve) << fields;
    }
}

}  // namespace
}  // namespace tests
