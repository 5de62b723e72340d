#pragma once

#include <string>

#include "story/player/StoryManager.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

namespace tests {

/// The gameplay screen inside the test's own process, playing items that the test writes on a real stage.
class GameplayTest : public SceneTest {
protected:
    /// A scene of the real story, whose stage is borrowed.
    struct Place {
        int chapter, position;
        std::string_view scene;
    };
    static constexpr Place train{0, 0, "scene_1"}, harbour{0, 1, "scene_2"}, street{0, 2, "scene_3"},
        festival{2, 3, "scene_27"};

    GameplayTest();
    ~GameplayTest() override;

    static std::string Say(std::string_view actor, std::string_view text, std::string_view action = {});
    /// Each answer leads to the one line "Response N".
    static std::string Ask(std::string_view type, int answers, std::string_view action = {});

    /// Makes these items the scene's, with the cursor at its start.
    void Write(std::string_view items, const Place& place = harbour);
    /// Opens the screen, and waits until the first speaker has arrived.
    void Open();
    void Play(std::string_view items, const Place& place = harbour);

    /// Presses whichever of the stage's two buttons is there, and answers whether one was.
    bool Tap();
    /// Completes the line, goes on, and waits for what follows.
    void ReadOn();
    void Click(std::string_view path);

    static quenby::StoryManager& Story();
    /// The whole text in the text box, revealed or not.
    static std::string Line();
    static std::string TextAt(std::string_view path);
    static bool IsShown(std::string_view path);
    bool WasLogged(std::string_view piece) const;

    TempFolder data;
    LogCapture log;
};

}  // namespace tests
