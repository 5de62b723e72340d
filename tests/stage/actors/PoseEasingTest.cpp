/*
 * Counts the frames in which an eased arm bone moves, to pin down how often its pose is updated.
 * The fixture writes an animator with a slow loop, a quick loop and a still pose, then loads a
 * figure that uses it. The tests set a trigger, let time pass and count.
 */
#include "engine/anim/Animator.h"
#include "support/SceneTest.h"

namespace quenby {
namespace {

using engine::Animator;

class PoseEasingTest : public tests::SceneTest {
protected:
    PoseEasingTest() {
        // Written before LoadScreen, because the Animator in that screen names this file.
        files.Write("Animations/Arm.xml", R"(<animator><trigger name="Wave"/><trigger name="Shake"/><layer>
            <state name="Breathe" length="2" loop="true">
              <track path="#BONE_Arm" property="rotation" keys="0: 0; 1: 2; 2: 0"/>
              <transition to="Wave" if="Wave"/><transition to="Shake" if="Shake"/></state>
            <state name="Shake" length="0.4" loop="true">
              <track path="#BONE_Arm" property="rotation" keys="0: 0; 0.2: 10; 0.4: 0"/></state>
            <state name="Wave"><track path="#BONE_Arm" property="rotation" keys="80"/></state>
            </layer></animator>)");
        LoadScreen(
            R"(<object name="Figure"><Animator controller="Animations/Arm"/><PoseEasing root="BONE_Hips"/>
            <object name="BONE_Hips"><object name="BONE_Arm"/></object></object>)");
    }

    /// In how many of the frames the arm was shown somewhere new.
    int FramesThatMoveTheArm(int count) {
        const engine::Ref<engine::Object> arm = engine::Find("BONE_Arm");
        int moving = 0;
        // The old angle is taken again after each frame, so every frame is compared with the one
        // just before it.
        for (float before = arm->Rotation(); count-- > 0; before = arm->Rotation()) {
            RunFrames(1);
            moving += arm->Rotation() != before;
        }
        return moving;
    }
};

TEST_F(PoseEasingTest, AGlideToANewPoseMovesInEveryFrameAndBreathingOnlyInTheStepsOfIdleMotion) {
    // Past the half second in which the bones follow the entry into the first state.
    RunSeconds(0.7);
    // Here 2 in 12 means a step every sixth frame; the quick loop in the next test gets 4, one
    // every third.
    EXPECT_EQ(FramesThatMoveTheArm(12), 2) << "breathing, in slow steps";
    engine::FindComponent<Animator>("Figure")->SetTrigger("Wave");
    EXPECT_EQ(FramesThatMoveTheArm(12), 12) << "the glide to the wave";
    RunSeconds(2);
    // Wave has a single key, so nothing moves once the glide is over.
    EXPECT_EQ(FramesThatMoveTheArm(6), 0) << "at rest in the new pose";
}

TEST_F(PoseEasingTest, AQuickLoopMovesTheBonesInQuickSteps) {
    engine::FindComponent<Animator>("Figure")->SetTrigger("Shake");
    RunSeconds(1);
    EXPECT_EQ(FramesThatMoveTheArm(12), 4);
}

}  // namespace
}  // namespace quenby
