/*
 * Sets up resources and screens for a test and drives the world by hand. Markup is written as a
 * screen file, loaded from there, and then stepped with a frame time that the test chooses.
 */
#include "support/SceneTest.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Resources.h"
#include "engine/ui/Layout.h"

namespace tests {

SceneTest::SceneTest() {
    engine::Resources::Configure({files.Path(), engine::ProgramFolder() / "resources"}, "Quenby");
    engine::Screens::Configure({"Screens", "Stages"}, {"Loading", "MainMenu"});
}

SceneTest::~SceneTest() {
    engine::World::Quit();
    engine::Time::SetScale(1);
}

void SceneTest::LoadScreen(std::string_view objects, std::string_view name) {
    files.Write(fmt::format("Screens/{}.xml", name), fmt::format("<screen>{}</screen>", objects));
    engine::Screens::Load(name);
    engine::World::EndFrame();
}

void SceneTest::RunFrames(int count, double frameSeconds) {
    for (int frame = 0; frame < count; ++frame) {
        engine::World::Update(frameSeconds);
        engine::UpdateLayout();
        engine::World::EndFrame();
    }
}

void SceneTest::RunSeconds(double seconds) {
    // Rounds to the nearest frame at 60 a second: 0.51 seconds is 30.6, so 31 frames run.
    RunFrames(static_cast<int>(std::lround(seconds * 60)));
}

}  // namespace tests
