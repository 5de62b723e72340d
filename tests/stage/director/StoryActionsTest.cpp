/*
 * Plays lines that carry stage actions and checks what each action does to the stage, the save,
 * the sound, the pictures in memory or the log. The table tests give rows to Expect, which writes
 * one story line for each row, and wants the effect absent before that line and present after it.
 * The rows of a table share one story and its state, so their order counts: a row that switches
 * something off needs the earlier row that switched it on. The remaining tests play stories of
 * their own where time, loading or a change of screen matters.
 */
#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioMixer.h"
#include "engine/device/Sensors.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SheetPage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Window.h"
#include "localisation_sound/SoundManager.h"
#include "stage/actors/ActorClothesControl.h"
#include "stage/moments/MomentHolder.h"
#include "story/GlobalVariables.h"
#include "story/model/SaveManager.h"
#include "support/GameplayTest.h"

namespace tests {
namespace {

using namespace quenby;
using engine::FindComponent;
using Check = std::function<bool()>;

// The helpers that return a Check capture their arguments by value, and the views among them point
// at string literals, so a check is still valid when Expect runs it, long after the table was
// built.
class StoryActions : public GameplayTest {
protected:
    struct Row {
        std::string_view action;
        /// Must not hold before the action, and must hold after it.
        Check effect;
        // Most rows can leave the speaker out; it is given where the action works on the one who
        // speaks or on the clock.
        std::string_view speaker = "Narrator";
    };

    static Check Shown(std::string_view path) {
        return [=] { return IsShown(path); };
    }
    // As the effect must fail before the action, a row with this check passes only if something
    // has shown the object first.
    static Check Hidden(std::string_view path) {
        return [=] { return !IsShown(path); };
    }
    static Check Saved(std::string_view key, std::string_view text) {
        return [=] { return SaveManager::GetString(key) == text; };
    }
    static Check Saved(std::string_view key, int value) {
        return [=] { return SaveManager::GetInt(key) == value; };
    }
    static Check Wears(int outfit) {
        return [=] { return FindComponent<ActorClothesControl>("Actors/Me/Me")->selectedclothes == outfit; };
    }
    static Check Emits(std::string_view path, bool emits) {
        return [=] { return FindComponent<engine::ParticleSystem>(path)->IsEmitting() == emits; };
    }
    static Check Rings(bool rings) {
        return [=] { return SoundManager::phone->GetComponent<engine::AudioSource>()->IsPlaying() == rings; };
    }
    // The scarf is told by its enabled Graphic, not by whether its object is active.
    static Check WearsScarf(bool wears) {
        return [=] { return FindComponent<engine::Graphic>("MirselScarf")->IsEnabled() == wears; };
    }
    static float Hand(std::string_view hand) { return engine::Find(hand)->Rotation(); }
    // True while a fade upwards is under way. The caller reads the volume before the call, and the
    // mixer is read again 0.1 seconds later, so a volume at rest gives false. The row that uses it
    // relies on the fade still running 0.2 seconds after its action.
    bool Rises(float volume, engine::AudioMixer& mixer) {
        RunSeconds(0.1);
        return mixer.GetParameter("masterVolume") > volume;
    }
    bool Settles(engine::AudioMixer& mixer, float volume) {
        RunSeconds(1);
        return mixer.GetParameter("masterVolume") == volume;
    }
    // Lets time pass itself and compares the angles exactly, which works because a hand that
    // nobody turns keeps the same number. While the clock runs the result is false, as the check
    // before the action needs.
    bool HandsRest() {
        const float minutes = Hand("velika");
        RunSeconds(0.2);
        return Hand("velika") == minutes;
    }
    Check Logged(std::string_view piece) const {
        return [=, this] { return WasLogged(piece); };
    }

    void Expect(const std::vector<Row>& rows, const Place& place = festival) {
        std::string items = Say("Me", "First");
        // An opening line without an action gives the first row a state to be checked against
        // before its own line is reached.
        for (const Row& row : rows)
            items += Say(row.speaker, fmt::format("Line {}", items.size()), row.action);
        Play(items, place);
        for (const Row& row : rows) {
            // Without this check a row would also pass if its effect had held all along, for
            // example through an earlier row.
            EXPECT_FALSE(row.effect()) << "before " << row.action;
            Story().Next();
            // Effects are judged 0.2 seconds after the step, so an effect that takes longer to
            // appear would fail here.
            RunSeconds(0.2);
            EXPECT_TRUE(row.effect()) << "after " << row.action;
        }
    }
    bool WentTo(std::string_view screen) {
        // The change of screen takes time, so the name is read only after half a second.
        RunSeconds(0.5);
        return engine::Screens::Active().name == screen;
    }
};

TEST_F(StoryActions, ShowThingsOnStage) {
    // The second row has a small "on", which does not count as "On": it hides the rain that the
    // first row has shown.
    Expect({
        {"ParticleName_Rain_On", Shown("CanvasBack/Rain")},
        {"ParticleName_Rain_on", Hidden("CanvasBack/Rain")},
        {"LightRoom_Off", Shown("BlackCoverLight")},
        {"LightRoom_On", Hidden("BlackCoverLight")},
        {"Sentinel_On", [] { return IsShown("Image1/Sentinel1") && IsShown("Image1/Sentinel2"); }},
        {"Sentinel_Off", [] { return !IsShown("Image1/Sentinel1") && !IsShown("Image1/Sentinel2"); }},
        {"FoundItem", Shown("Talk/FoundItem")},
        {"FoundItem2", Shown("Talk/FoundItem2")},
        {"PhotoAnim", Shown("Talk/FoundPhoto")},
        {"PaperAnim", Shown("Talk/PaperFlaying")},
        {"Unconscios", Shown("Talk/Unconscious")},
        {"Particle_On", Emits("Talk/Particle", true)},
        {"Particle_Off", Emits("Talk/Particle", false)},
        {"MomentAnim", Shown("CanvasBack/Moment")},
        {"MomentAnimShare", Shown("Talk/MomentShare")},
        {"MomentAnimStay_0", Shown("MomentMask")},
        {"MiniGame_Bear", Shown("MiniGame/Bear")},
        {"ShowEditorButton_On", Shown("Panel/ButtonEditor")},
        {"ShowEditorButton_Off", Hidden("Panel/ButtonEditor")},
        {"ShowChapterName", [] { return TextAt("ChapterName/Holder/Text") == "The Last Lantern"; }},
    });
    // These rows need another place, and so a second story.
    Expect({{"ShowItem_Bun_On", Shown("ShowItem_Bun")}, {"ShowItem_Bun_Off", Hidden("ShowItem_Bun")}},
           street);
    // None of the rows above may have left a log line with these words.
    EXPECT_FALSE(WasLogged("The action"));
}

TEST_F(StoryActions, HaveThePicturesOfWhatTheyShowLoadedWhileTheLineBeforeIsRead) {
    // The sprite belongs to the third line of the story, and isLoaded tells whether it must be in
    // graphics memory while the second line is still being read.
    struct Case {
        std::string_view speaker, action, sprite;
        bool isLoaded;
        Place place;
    };
    // Rows that switch something off expect no loading, since nothing is about to be shown. The
    // row with an empty action covers the picture of the speaker alone.
    const Case cases[] = {
        {"Narrator", "MiniGame_Boar", "Texture/Props/Archery/stall", true, street},
        {"Narrator", "ShowItem_Bun_Off", "Texture/Props/Bun", false, street},
        {"Oqa", "", "Texture/Actors/Oqa/Oqa_Neutral", true, festival},
        {"Narrator", "ChangeClothesOther_6_Me", "Texture/Figures/Me/Outfits/Archer/tunic", true, festival},
        {"Narrator", "SetMeBowWepon_On", "Texture/Figures/Me/Bow/bow", true, festival},
        {"Narrator", "Sentinel_On", "Texture/Props/Sentinels/sentinel1", true, festival},
        {"Narrator", "Sentinel_Off", "Texture/Props/Sentinels/sentinel1", false, festival},
    };
    for (const Case& next : cases) {
        // The window lives for one pass of the loop and has to outlast the drawing and loading
        // within it.
        const engine::Window window({"", 90, 160, true});
        Play(Say("Me", "First") + Say("Me", "Second") + Say(next.speaker, "Then", next.action), next.place);
        engine::Renderer::Draw();
        // Steps from "First" to "Second", so the line with the action is the next one and has not
        // run.
        Story().Next();
        for (int frame = 0; frame < 5; ++frame) engine::SheetPage::LoadAhead();
        EXPECT_EQ(engine::Sprite::Load(next.sprite)->GetTexture()->Gpu().Exists(), next.isLoaded)
            << next.sprite;
        // Loading ahead must not start the action itself: the boar's picture is ready, but its
        // game stays hidden.
        EXPECT_FALSE(IsShown("MiniGame"));
    }
}

// Back from the wardrobe, the first line passes on at once, and the next one shows in the same frame.
TEST_F(StoryActions, TheFirstTwoLinesOfASceneHaveTheirPicturesLoadedBehindTheCover) {
    const engine::Window window({"", 90, 160, true});
    engine::Renderer::Draw();
    // The story is written and the screen loaded by separate calls in place of Play, so that the
    // frames can be stopped while the cover is opening and no line has been shown.
    Write(Say("Me", "First") + Say("Narrator", "Then", "ChangeClothesOther_6_Me"), festival);
    GlobalVariables::LoadStoryBook();
    engine::Screens::Load("Gameplay");
    // During the first frames the cover may not exist yet, and a missing one counts as not open.
    const auto isOpening = [] {
        const auto cover = FindComponent<engine::Animator>("Canvas/Panel/TransitionCover");
        return cover && cover->GetBool("IsOpen");
    };
    // The limit of 120 frames turns a cover that never opens into a failed assertion instead of an
    // endless loop.
    for (int frame = 0; frame < 120 && !isOpening(); ++frame) RunFrames(1);
    ASSERT_TRUE(isOpening());
    EXPECT_EQ(Line(), "") << "the story has not started";
    // The window is small, and so a page loaded early may make room for later ones.
    const auto costume = engine::Sprite::Load("Texture/Figures/Me/Outfits/Archer/tunic")->GetTexture();
    bool wasLoaded = false;
    // Only LoadAhead runs here and no frames, so the story cannot move on and load the costume by
    // showing it. The loop ends at the first sight of the texture.
    for (int frame = 0; frame < 200 && !wasLoaded; ++frame) {
        engine::SheetPage::LoadAhead();
        wasLoaded = costume->Gpu().Exists();
    }
    EXPECT_TRUE(wasLoaded);
}

TEST_F(StoryActions, DressTheActorsAndMoveTheirProps) {
    // The clock angles run against the hands: at 3:30 the hour hand has turned 3 * 30 + 15 = 105
    // degrees, which reads 360 - 105 = 255, and the minute hand 30 * 6 = 180, which reads 180. The
    // Money action works on the line's speaker, so it starts particles on Oqa, but with the
    // Narrator it only leaves a log line.
    Expect({
        {"ChangeClothes_3", Wears(3)},
        {"ChangeClothesOther_6_Taiven", Wears(6)},
        {"SetMeBowWepon_On", Shown("SPRITE_Me_Weapon")},
        {"SetMeBowWepon_Off", Hidden("SPRITE_Me_Weapon")},
        {"SetTaivenHelmet_On", Shown("SPRITE_Taivenko_Slem")},
        {"SetTaivenHelmet_Off", Hidden("SPRITE_Taivenko_Slem")},
        {"AnimationActor_MirselMaramaOn", WearsScarf(true)},
        {"AnimationActorStop_MirselMaramaOff", WearsScarf(false)},
        {"AnimationActor_Money", Emits("Actor_Oqa/Money", true), "Oqa"},
        {"AnimationActor_Money", Logged("funkcije : Money - za Glumca: Actor_Narrator")},
        {"ClockSet_3_30", [] { return Hand("mala") == 255 && Hand("velika") == 180; }, "Narator_Clock"},
        {"ClockAnima_On", [] { return Hand("mala") > 340 && Hand("velika") < 340; }, "Narator_Clock"},
        {"ClockAnima_Off", [this] { return HandsRest(); }, "Narator_Clock"},
    });
}

TEST_F(StoryActions, ReachTheSaveTheSoundAndTheHost) {
    // The count may already be above zero, so the row compares with the value taken here instead
    // of expecting 1.
    const int vibrations = engine::Sensors::VibrationCount();
    // The lambdas below hold the mixer by reference, so it has to live until Expect returns.
    const auto mixer = engine::AudioMixer::Load("Audio/Mixer");
    // NextScene saves under the name of the scene being played, which is scene_27 here. The row
    // with AddRemoveClothes_5_Off needs the one before it, because hasAddedClothes must differ
    // from 0 before it can become 0.
    Expect({
        {"ChoiceBuy_1_20", Saved("Answer_1", "20")},
        {"AddRemoveClothes_4_On", Saved("addedClothes", "4")},
        {"AddRemoveClothes_5_Off", Saved("hasAddedClothes", 0)},
        {"RealName_On", Saved("RealName", 1)},
        {"NextScene_28b", Saved("NextScene_scene_27", "28b")},
        {"Finished_3", Saved("Finished_3", "End")},
        {"SoundOn_Phone", Rings(true)},
        {"SoundOff_Phone", Rings(false)},
        {"SoundMaster_Off", [&] { return mixer->GetParameter("masterVolume") < 0; }},
        {"SoundMaster_On", [&, this] { return Rises(mixer->GetParameter("masterVolume"), *mixer); }},
        {"Vibrate", [&] { return engine::Sensors::VibrationCount() > vibrations; }},
        {"AnalitcStoryItem_12_3", Logged("StortyItem|scene|12|item|3")},
        {"LoadFBVideo_bonus", Logged("FB VIDEO iz scene: bonus")},
    });
}

TEST_F(StoryActions, OnlyABadParameterEndsTheList) {
    // Actions in one line are separated by "#" and run in order. In the second row the unknown
    // "vibrate" is passed over and Finished_1 still runs. In the last three a word for a number, a
    // missing parameter and a negative price each stop the list before Finished_2.
    Expect({
        {"MoveBackground#ChangeHairstyle_Braid#ChangeHairstyleOther_Curls_Mirsel#RealName_On",
         Saved("RealName", 1)},
        {"vibrate#Finished_1", Saved("Finished_1", "End")},
        {"ClockSet_noon_0#Finished_2", Logged("\"ClockSet_noon_0\" failed")},
        {"ChangeClothesOther_3#Finished_2", Logged("\"ChangeClothesOther_3\" failed")},
        {"ChoiceBuy_1_-5#Finished_2", Logged("\"ChoiceBuy_1_-5\" failed")},
    });
    // The failed actions must leave nothing behind either: no price is opened by ChoiceBuy_1_-5,
    // and outfit 3 is not put on by the action that lacks its second parameter.
    EXPECT_FALSE(SaveManager::HasKey("Finished_2") || SaveManager::HasKey("HasChoiceBuy") || Wears(3)());
    // Exactly one action in the whole table has no handler: names are matched with their case, so
    // "vibrate" is not "Vibrate".
    EXPECT_THAT(log.lines, testing::Contains(testing::StartsWith("Ne postoji HANDLER")).Times(1));
    // A failed list must not block the story, which still takes a tap.
    EXPECT_TRUE(Tap());
}

TEST_F(StoryActions, AMistakenCommandIsLoggedWithItsFileAndLine) {
    Expect({
        {"Finishd_3", Logged("Ne postoji HANDLER za funkciju : Finishd (Quenby/XML/3/_usa/scene_27.xml:1)")},
        {"NextScene_2O1",
         Logged("NextScene_2O1: chapter 3 has no scene_2O1 (Quenby/XML/3/_usa/scene_27.xml:1)")},
        {"ClockSet_7",
         Logged("failed: the action \"ClockSet\" lacks its parameter 2 (Quenby/XML/3/_usa/scene_27.xml:1)")},
    });
}

TEST_F(StoryActions, LeavingAtASilencedLineBringsTheSoundBack) {
    Play(Say("Me", "Fainting", "SoundMaster_Off"));
    Click("ButtonMainMenu");
    ASSERT_TRUE(WentTo("MainMenu"));
    // The sound comes back as a fade, so the exact 0 is read only after a second in the menu.
    RunSeconds(1);
    EXPECT_EQ(engine::AudioMixer::Load("Audio/Mixer")->GetParameter("masterVolume"), 0);
}

TEST_F(StoryActions, SetTitleOpensTheBlog) {
    Play(Say("Me", "Posted", "SetTitle_3_2"));
    EXPECT_TRUE(WentTo("BlogScene"));
    // The first parameter ends up in the key and the second is the value: SetTitle_3_2 gives
    // Blog_3 = 2.
    EXPECT_EQ(SaveManager::GetInt("Blog_3"), 2);
}

TEST_F(StoryActions, ShowEditAvatarOpensTheEditorOnce) {
    Play(Say("Me", "Mirror", "ShowEditAvatar") + Say("Taiven", "Back"));
    EXPECT_TRUE(WentTo("EditorCharacter"));
    // Opening the game again must resume at the line after "Mirror"; resuming at "Mirror" itself
    // would run its action and open the editor once more.
    Open();
    EXPECT_TRUE(WentTo("Gameplay"));
    EXPECT_EQ(Line(), "Back");
    EXPECT_FALSE(SaveManager::HasKey("ShowEditAvatar"));
}

}  // namespace
}  // namespace tests
