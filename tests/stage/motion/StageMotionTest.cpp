/*
 * Loads a small screen from markup for each test, drives one motion component, and checks where
 * the background or the camera comes to rest.
 */
#include "stage/motion/CameraController.h"
#include "stage/motion/MotionBackground.h"
#include "support/SceneTest.h"

namespace tests {
namespace {

using StageMotion = SceneTest;

TEST_F(StageMotion, ABackgroundIgnoresTremorAndRestsAtItsRange) {
    LoadScreen(R"(<object name="Sky"><MotionBackground/></object>)");
    RunFrames(1);
    const auto sky = engine::FindComponent<quenby::MotionBackground>();
    // Forty equal pushes take the background to the end of its range at -25, where it stays. The
    // 0.04 on the other axis is small enough to count as tremor, so y remains 0.
    for (int frame = 0; frame < 40; ++frame) sky->Drift({1, 0.04f});
    EXPECT_EQ(sky->Owner().LocalPosition(), engine::Vec2(-25, 0));
}

TEST_F(StageMotion, ACameraZoomsInAndBack) {
    LoadScreen(R"(<object name="Eye">
        <Camera/><CameraController cam="." zoomInPos="1 3" zoomInFoV="40" zoomSpeed="8"/></object>)");
    RunFrames(1);
    const auto camera = engine::FindComponent<engine::Camera>();
    // The markup sets no resting values, so zooming out must return to what the camera had before:
    // y 0 and a field of view of 60.
    for (const bool isNear : {true, false}) {
        engine::FindComponent<quenby::CameraController>()->Zoom(isNear);
        RunSeconds(1.5);
        EXPECT_NEAR(camera->Position().y, isNear ? 3 : 0, 0.01);
        EXPECT_NEAR(camera->FieldOfView(), isNear ? 40 : 60, 0.41);
    }
}

}  // namespace
}  // namespace tests
