/*
 * Plays whole scenes through the gameplay screen and checks what a reader sees, hears and finds
 * again later. Scenes are written as XML, opened, and driven by taps and elapsed time. Positions
 * are compared as chapter, scene, item and line, so "0-scene_2-2-0" is the first line of the third
 * item. Several tests leave or resume at awkward moments, where the saved position could skip or
 * repeat something.
 */
#include "chat_content/voice/VoiceOverManager.h"
#include "engine/core/Strings.h"
#include "engine/core/Unicode.h"
#include "localisation_sound/SoundManager.h"
#include "localisation_sound/model/ChosenLanguage.h"
#include "story/GlobalVariables.h"
#include "story/model/SaveManager.h"
#include "story/player/TextBox.h"
#include "support/GameplayTest.h"

namespace tests {
namespace {

using namespace quenby;
using GlobalVariables::Book;
using testing::ElementsAre;

using StoryPlayer = GameplayTest;

TEST_F(StoryPlayer, ATapEveryFrameShowsEachLineWholeAndOnce) {
    Play(Say("Me", "One") + Say("Taiven", "Two") + Say("Narrator", "Three") + Say("Narrator", "Four") +
         Say("Nobody", "Five") + Say("Puppy", "Six") + Say("Me", "#Seven#") + Say("Me", "#") +
         Say("Branzel", "Nine"));
    std::vector<std::string> read;
    // Ends when the scene number changes; 600 frames is only a limit in case the story gets stuck.
    for (int frame = 0; frame < 600 && Book().GetCurrentNumOfScene() == harbour.position; ++frame) {
        // ButtonNext means the line is complete. The text is taken before the tap, since that tap
        // moves on to the next line.
        if (IsShown("ButtonNext")) read.push_back(Story()._textBox->GetText()->VisibleText());
        Tap();
        RunFrames(1);
    }
    EXPECT_THAT(read, ElementsAre("One", "Two", "Three", "Four", "Five", "Six", "Seven", "", "Nine"));
    EXPECT_TRUE(WasLogged("Ne postoji actor : -Nobody- (Quenby/XML/1/_usa/scene_2.xml:1)"));

    // Nothing of the old scene takes a tap while the next is built.
    for (int frame = 0; frame < 38; ++frame, RunFrames(1)) ASSERT_FALSE(Tap());
    RunSeconds(1);
    EXPECT_EQ(Story().GetCurrentLine(), "0-scene_3-0-0");
    EXPECT_NE(Line(), "");
}

TEST_F(StoryPlayer, AnEmotionThatIsNoneIsLoggedOnlyWithItsPlace) {
    const auto smiley = [](std::string_view actor) {
        return engine::ReplaceAll(Say(actor, std::string(actor) + " smiles"), "Neutral", "Smiley") + "\n";
    };
    Play(smiley("Mirsel") + smiley("Oqa"), street);
    ReadOn();
    RunSeconds(0.3);
    EXPECT_THAT(log.lines,
                testing::IsSupersetOf({"GetEnumType : _Smiley_ (Quenby/XML/1/_usa/scene_3.xml:1)",
                                       "GetEnumType : _Smiley_ (Quenby/XML/1/_usa/scene_3.xml:2)"}));
    EXPECT_TRUE(WasLogged(
        "ERROR: Ne postoji Emo sa imenom: Oqa_ u tex Actors/Oqa (Quenby/XML/1/_usa/scene_3.xml:2)"));
    EXPECT_FALSE(WasLogged("GetEnumType : __"));
}

TEST_F(StoryPlayer, EachKindOfLineHasItsBubble) {
    // An empty bubble means that none of the three is shown, and an empty plate that no name is.
    const struct {
        std::string_view actor, text, bubble, plate;
    } kinds[] = {{"Taiven", "Hello", "Image", "Taiven"},
                 {"Me", "#Hm#", "Cloud", GlobalVariables::strMyName},
                 {"Narrator", "Later", "ImageNarator", ""},
                 {"Puppy", "Woof", "", ""}};
    std::string items;
    for (const auto& kind : kinds) items += Say(kind.actor, kind.text);
    Play(items + Say("Me", "THE END !!!"));
    for (const auto& kind : kinds) {
        RunSeconds(0.3);
        for (const std::string bubble : {"Image", "Cloud", "ImageNarator"})
            EXPECT_EQ(IsShown("Actor_Text/HolderTexBox/" + bubble), bubble == kind.bubble) << kind.text;
        EXPECT_EQ(IsShown("Actor_Text/Name") ? TextAt("Actor_Text/Name/Text") : "", kind.plate);
        ReadOn();
    }
    RunSeconds(1);
    EXPECT_FALSE(Tap()) << "the story goes on past its end";
}

TEST_F(StoryPlayer, NamesAreLiteralAndRowsBreakByCount) {
    // The name contains markup and the dog's placeholder. Both must show as typed: **** becomes
    // the player's name, ++++ in the line becomes Pip, and the inserted name is not searched
    // again.
    GlobalVariables::SetMyName("<b>++++");
    GlobalVariables::SetDogName("Pip");
    Play(Say("Me", "**** and ++++"));
    Tap();
    const std::string shown = Story()._textBox->GetText()->VisibleText();
    EXPECT_EQ(shown, "<b>++++ and Pip");

    // Three words with their spaces make 33 characters; the fourth would make 44, so the break
    // falls before it.
    EXPECT_EQ(TextBox::FormatLine("aaaaaaaaaa bbbbbbbbbb cccccccccc dddddddddd eeeeeeeeee"),
              "aaaaaaaaaa bbbbbbbbbb cccccccccc \ndddddddddd eeeeeeeeee ");
}

TEST_F(StoryPlayer, ALineWithoutSpacesStartsOnTheFirstRow) {
    const std::string line = engine::Unicode::Encode(std::u32string(50, U'あ'));
    Play(Say("Me", line));
    EXPECT_EQ(Line(), line);
}

TEST_F(StoryPlayer, TheEditorOnAnItemsLastLineResumesAtTheNextItem) {
    Play(Say("Me", "First") + Say("Me", "Mirror", "GoToEditor") + Say("Me", "Back"));
    Tap();
    Tap();
    // Taps until the editor takes over, and gives up after 60 frames.
    for (int frame = 0; frame < 60 && engine::Screens::Active().name == "Gameplay"; ++frame, RunFrames(1))
        Tap();
    ASSERT_EQ(engine::Screens::Active().name, "EditorCharacter");
    // Saved while the editor is open, when the only line of Mirror has been read. Resuming must
    // not show it again and send the player back to the editor.
    GlobalVariables::SaveCurrentProgress();
    Open();
    EXPECT_EQ(Line(), "Back");
    EXPECT_EQ(Story().GetCurrentLine(), "0-scene_2-2-0");
}

TEST_F(StoryPlayer, ASavedLinePastAnItemsEndGoesOnToTheNextItem) {
    Write(Say("Me", "First") + Say("Narrator", "Second") + Say("Me", "Third"));
    SaveManager::SetInt("currentStoryItem", 1);
    SaveManager::SetInt("currentLine", 4);
    Open();
    EXPECT_EQ(Line(), "Third");
    EXPECT_EQ(Story().GetCurrentLine(), "0-scene_2-2-0");
}

/// The editor's action moves the cursor on to the next line before the voice starts.
TEST_F(StoryPlayer, ALineIsVoicedWithItsOwnClipThoughItsActionsMoveTheCursor) {
    Play(Say("Me", "First") + Say("Me", "Mirror", "GoToEditor"));
    const auto voices = engine::Object::Create("Voices")->AddComponent<VoiceOverManager>();
    RunFrames(1);
    // Only Mirror's own line has a clip. A lookup made after the action moved the cursor would use
    // another key and play nothing.
    voices->voiceOver = {{"0-scene_2-1-0", engine::AudioClip::Load("Audio/Effects/Bell")}};
    SoundManager::voiceOverOn = true;
    Tap();
    Tap();
    RunSeconds(0.15);
    EXPECT_TRUE(SoundManager::IsVoicePlaying());
}

TEST_F(StoryPlayer, LeavingAsASceneEndsKeepsTheNextScene) {
    Play(Say("Me", "Last"));
    Tap();
    // The first tap completes the line and the second ends the scene. The menu is clicked before
    // another frame is run, yet the next scene must be saved, from its first item.
    Tap();
    Click("ButtonMainMenu");
    RunSeconds(1);
    EXPECT_EQ(engine::Screens::Active().name, "MainMenu");
    EXPECT_EQ(SaveManager::GetInt("currentScene"), street.position);
    EXPECT_EQ(SaveManager::GetInt("currentStoryItem"), 0);
}

}  // namespace
}  // namespace tests
