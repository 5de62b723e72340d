#pragma once

#include <string_view>

#include <gmock/gmock.h>

#include "engine/scene/Component.h"
#include "support/TempFolder.h"

namespace tests {

/// A world inside the test's own process. Resources come from `files` first, then from the game's own.
class SceneTest : public testing::Test {
protected:
    SceneTest();
    ~SceneTest() override;

    /// Loads a screen made of these `<object>` elements. It is set up, and starts with the next frame.
    void LoadScreen(std::string_view objects, std::string_view name = "Test");
    void RunFrames(int count, double frameSeconds = 1.0 / 60);
    void RunSeconds(double seconds);

    TempFolder files;
};

}  // namespace tests
