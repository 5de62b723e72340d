/*
 * Gives the player tests a running game and short ways to write, open and drive a scene. Say and
 * Ask build items as XML, Write stores them as a scene and moves the story there, and Open loads
 * the screen; Play does both. Tap, ReadOn and Click act for the player, and the remaining helpers
 * read the stage and the log.
 */
#include "support/GameplayTest.h"

#include <fmt/format.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Preferences.h"
#include "engine/core/Strings.h"
#include "engine/scene/Template.h"
#include "localisation_sound/model/ChosenLanguage.h"
#include "stage/director/StagePaths.h"
#include "story/GlobalVariables.h"
#include "story/model/GeneralGlobalVariables.h"
#include "story/player/TextBox.h"

namespace tests {

using namespace quenby;

GameplayTest::GameplayTest() {
    engine::DataFolder::Open(data.Path());
    engine::Preferences::Load();
    GeneralGlobalVariables::SetMyLanguge("_usa");
    GlobalVariables::isFirstSceneLoaded = true;
    GlobalVariables::LoadStoryBook();
    // Bare screens are enough for tests that leave the gameplay.
    for (const char* screen : {"MainMenu", "EndMenu", "EditorCharacter", "BlogScene"})
        files.Write(fmt::format("Screens/{}.xml", screen), "<screen/>");
    LoadScreen(R"(<object from="Templates/Hubs/SoundManager"/>)");
}

GameplayTest::~GameplayTest() {
    // Takes things down in the opposite order to the constructor: the world goes first, while the
    // book and the preferences are still there.
    engine::World::Quit();
    GlobalVariables::storyBook.reset();
    chosenLanguage = "_eng";
    engine::Preferences::Unload();
    engine::DataFolder::Close();
}

// Text goes into the XML unescaped, so it must be valid there. An empty action leaves the
// attribute out altogether.
std::string GameplayTest::Say(std::string_view actor, std::string_view text, std::string_view action) {
    return fmt::format(
        R"(<storyItem type="StoryLine"><line actor="{}" emotion="Neutral"{}>{}</line></storyItem>)", actor,
        action.empty() ? "" : fmt::format(R"( action="{}")", action), text);
}

std::string GameplayTest::Ask(std::string_view type, int answers, std::string_view action) {
    std::string item =
        fmt::format(R"(<storyItem type="{}"><question actor="Me" emotion="Neutral"{}>Which?</question>)",
                    type, action.empty() ? "" : fmt::format(R"( action="{}")", action));
    for (int i = 0; i < answers; ++i) item += fmt::format(R"(<answer idResponse="{0}">Pick {0}</answer>)", i);
    // Responses are nested in the question's item, after the answers, and share their numbers:
    // picking idResponse 1 leads to index 1, "Response 1".
    for (int i = 0; i < answers; ++i) {
        item += fmt::format(R"(<storyItem type="Response" index="{0}">
                                 <line actor="Me" emotion="Neutral">Response {0}</line></storyItem>)",
                            i);
    }
    return item + "</storyItem>";
}

void GameplayTest::Write(std::string_view items, const Place& place) {
    files.Write(fmt::format("XML/{}/_usa/{}.xml", place.chapter + 1, place.scene),
                fmt::format("<scene>{}</scene>", items));
    GlobalVariables::MoveStoryTo(place.chapter, place.position);
}

void GameplayTest::Open() {
    // Loading the book again makes this act as a restart, so a test can call it twice to see what
    // was saved.
    GlobalVariables::LoadStoryBook();
    engine::Screens::Load("Gameplay");
    RunSeconds(0.75);
}

void GameplayTest::Play(std::string_view items, const Place& place) {
    Write(items, place);
    Open();
}

bool GameplayTest::Tap() {
    // ButtonEOL completes a line still being typed and ButtonNext moves on. One call presses one
    // button at most, so passing an unfinished line takes two.
    for (const char* button : {"Talk/ButtonEOL", "Talk/ButtonNext"}) {
        if (!IsShown(button)) continue;
        Click(button);
        return true;
    }
    return false;
}

void GameplayTest::ReadOn() {
    // Completes the line if needed, so that the tap below is the one that moves on.
    if (IsShown("Talk/ButtonEOL")) Tap();
    EXPECT_TRUE(Tap()) << "there is no way on from " << Line();
    RunSeconds(0.7);
}

void GameplayTest::Click(std::string_view path) {
    // Presses the button directly without asking whether it is shown; Tap makes that check itself.
    Stage::Require(path)->GetComponent<engine::Button>()->Click();
}

StoryManager& GameplayTest::Story() {
    return *engine::FindComponent<StoryManager>();
}

std::string GameplayTest::Line() {
    return Story()._textBox->GetText()->Text();
}

std::string GameplayTest::TextAt(std::string_view path) {
    return Stage::Require(path)->GetComponent<engine::Label>()->Text();
}

bool GameplayTest::IsShown(std::string_view path) {
    const engine::Ref<engine::Object> object = engine::Find(path);
    // A path that finds nothing also counts as not shown, so a misspelt one would pass an
    // EXPECT_FALSE.
    return object && object->IsActive();
}

bool GameplayTest::WasLogged(std::string_view piece) const {
    return std::ranges::any_of(log.lines,
                               [&](const std::string& line) { return engine::Contains(line, piece); });
}

}  // namespace tests
