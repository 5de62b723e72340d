/*
 * Loads the sound hub into small screens and checks what its switches and actions do to the audio
 * sources, mixer gains and saved settings. Switches are static calls, while playing a named sound
 * goes through the one live hub. Settings must be saved before the screen loads, because the hub
 * reads them as it sets up. Fades run in game time, so the tests advance the clock before looking
 * at a gain.
 */
#include "engine/core/Preferences.h"
#include "engine/device/Sensors.h"
#include "engine/scene/Template.h"
#include "engine/video/VideoPlayer.h"
#include "localisation_sound/SoundManager.h"
#include "story/model/SaveManager.h"
#include "support/LogCapture.h"
#include "support/SceneTest.h"

namespace quenby {
namespace {

class SoundManagerTest : public tests::SceneTest {
protected:
    // Clearing the preferences makes each test begin as a first run, and clearing them again keeps
    // its settings from the next one.
    SoundManagerTest() { engine::Preferences::DeleteAll(); }
    ~SoundManagerTest() override { engine::Preferences::DeleteAll(); }

    // The other objects are placed ahead of the hub in the screen, so a test can have components
    // that exist before it.
    void Load(std::string others = {}, std::string_view screen = "Test") {
        LoadScreen(others + R"(<object from="Templates/Hubs/SoundManager"/>)", screen);
    }
    static SoundManager& Hub() { return *SoundManager::instance; }
    static engine::AudioSource& Source(std::string_view name) {
        return *engine::FindComponent<engine::AudioSource>(name);
    }
    static float Gain(const std::string& group) {
        return engine::AudioGroup::Load("Audio/Mixer/" + group)->Gain();
    }
};

TEST_F(SoundManagerTest, TheFirstRunSwitchesEverythingOn) {
    Load();
    for (const char* key : {"SoundOn", "MusicOn", "VibrateOn", "VoiceOverOn"})
        EXPECT_EQ(SaveManager::GetInt(key), 1);
    EXPECT_EQ(Source("Bell").Volume(), 0.5f);
    EXPECT_EQ(Source("MusicOne").Volume(), 0.5f);
    EXPECT_EQ(Source("Voice").Volume(), 1);

    // Switched off and on again, the sound is saved at 1 and not at the 0.5 the sources began
    // with.
    SoundManager::SoundSwitch();
    SoundManager::SoundSwitch();
    EXPECT_EQ(SaveManager::GetFloat("SoundVolume"), 1);
}

TEST_F(SoundManagerTest, SavedVolumesAreAppliedAtSetUp) {
    SaveManager::SetInt("SoundOn", 1);
    SaveManager::SetFloat("SoundVolume", 0.25f);
    // Music is on but no volume is saved for it, and its source then plays at 1. For the voice,
    // the switch alone brings the volume to 0.
    SaveManager::SetInt("MusicOn", 1);
    SaveManager::SetInt("VoiceOverOn", 0);
    Load();
    SoundManager::SaveSounds();
    EXPECT_EQ(Source("Bell").Volume(), 0.25f);
    EXPECT_EQ(Source("MusicTwo").Volume(), 1);
    EXPECT_EQ(Source("Voice").Volume(), 0);
}

TEST_F(SoundManagerTest, TheRewardedVideoFollowsTheSettings) {
    // Each call clones the template anew, so it reads the volume that a video gets at the moment
    // it is created.
    const auto volume = [] {
        const auto video = engine::Template::Load("Templates/Host/RewardedVideo")->Clone();
        return video->GetComponent<engine::VideoPlayer>()->Volume();
    };
    Load();
    SoundManager::musicVolume = 0.25f;
    EXPECT_EQ(volume(), 0.25f);
    SoundManager::SoundOff();
    EXPECT_EQ(volume(), 0);
    // Sound goes on again first, so the 0 that follows can come only from the music switch. Either
    // switch alone silences the video.
    SoundManager::SoundOn();
    SoundManager::MusicOff();
    EXPECT_EQ(volume(), 0);
}

TEST_F(SoundManagerTest, ARingStopsEvenWhileEffectsAreOff) {
    Load();
    Hub().SoundAction("Phone");
    // The phone is still ringing after 10 s, and switching effects off does not end it. It has to
    // be stopped by name, and can then not be started while effects are off.
    RunSeconds(10);
    SoundManager::SoundOff();
    EXPECT_TRUE(Source("Phone").IsPlaying());
    SoundManager::SoundStopAction("Phone");
    Hub().SoundAction("Phone");
    EXPECT_FALSE(Source("Phone").IsPlaying());
}

TEST_F(SoundManagerTest, OtherNamesAreLogged) {
    Load();
    tests::LogCapture log;
    Hub().SoundAction("Click_Next");
    // Stopping an unknown name logs the same message as starting one, with "SoundAction_" in front
    // of the name.
    SoundManager::SoundStopAction("MainTheme");
    EXPECT_THAT(log.lines, testing::ElementsAre("Ne postoji akcija za SoundAction_Click_Next",
                                                "Ne postoji akcija za SoundAction_MainTheme"));
}

TEST_F(SoundManagerTest, MusicCrossFadesBetweenTheTwoSources) {
    Load();
    Hub().SoundAction("MainTheme");
    // Asking for the theme that is already coming in must not start a second fade. After 1.1 s it
    // plays on MusicTwo, and MusicOne has let go of its clip.
    Hub().SoundAction("MainTheme");
    RunSeconds(1.1);
    EXPECT_TRUE(Source("MusicTwo").IsPlaying());
    EXPECT_FALSE(Source("MusicOne").Clip());

    Hub().SoundAction("UVozu");
    RunSeconds(0.5);
    // Halfway through, both groups are still above 0.3, so the music does not dip to silence
    // between two themes. The two sources take turns, and the new theme lands on MusicOne.
    EXPECT_GT(std::min(Gain("One"), Gain("Two")), 0.3f);
    RunSeconds(0.6);
    EXPECT_EQ(Source("MusicOne").Clip()->Name(), "U_Vozu");
    EXPECT_EQ(Gain("Two"), 0);

    SoundManager::MusicOff();
    // A theme chosen while music is off stays silent but is remembered, and starts on the free
    // source when music is switched on.
    Hub().SoundAction("Soba");
    EXPECT_FALSE(Source("MusicOne").IsPlaying() || Source("MusicTwo").IsPlaying());
    SoundManager::MusicOn();
    EXPECT_TRUE(Source("MusicTwo").IsPlaying());
}

TEST_F(SoundManagerTest, TheMasterFadesUpOnlyForOn) {
    Load();
    // The word is case sensitive. "on" leaves the master near 0.001, which is -60 dB, and only
    // "On" raises it to 1.
    Hub().MasterVolume("on");
    RunFrames(62);
    EXPECT_NEAR(Gain("Master"), 0.001f, 1e-4f);
    Hub().MasterVolume("On");
    RunFrames(62);
    EXPECT_EQ(Gain("Master"), 1);
}

TEST_F(SoundManagerTest, TheFirstHubOutlivesScreensAndKeepsItsMusic) {
    const std::string switcher =
        R"(<object name="Music"><BackgroundMusicSwitcher backgroundMusic="Audio/Soba"/></object>)";
    Load(switcher);
    const auto first = SoundManager::instance;
    SoundManager::PlayClock();
    // The second screen brings a hub of its own, yet only the first remains. Its music plays on
    // across the change, while the clock sound is stopped.
    Load({}, "Second");
    EXPECT_THAT(engine::FindComponents<SoundManager>(), testing::ElementsAre(first));
    EXPECT_FALSE(Source("Clock").IsPlaying());
    EXPECT_TRUE(Source("MusicTwo").IsPlaying());
}

TEST_F(SoundManagerTest, VoiceAndVibrationFollowTheirSwitches) {
    Load();
    const auto line = engine::AudioClip::Load("Audio/Effects/Bell");
    // The count is not reset between tests, so it is taken as a starting value. One vibration is
    // added while the switch is on and none after it goes off.
    const int vibrations = engine::Sensors::VibrationCount();
    SoundManager::SayLine(line);
    SoundManager::Vibrate();
    EXPECT_TRUE(SoundManager::IsVoicePlaying());
    SoundManager::SayLine(nullptr);

    SoundManager::VoiceOverOff();
    SoundManager::VibrateOff();
    SoundManager::SayLine(line);
    SoundManager::Vibrate();
    EXPECT_FALSE(SoundManager::IsVoicePlaying());
    // The default passed here is 1, so reading 0 proves that the switch was really saved.
    EXPECT_EQ(SaveManager::GetInt("VoiceOverEnabled", 1), 0);
    EXPECT_EQ(engine::Sensors::VibrationCount(), vibrations + 1);
}

TEST_F(SoundManagerTest, APitchRandomizerPlaysOnceWithinItsRange) {
    Load(R"(<object name="Pop"><PitchRandomizer pitchLower="1.2" pitchUpper="1.4"/>
                               <AudioSource clip="Audio/Effects/Bell"/></object>)");
    EXPECT_TRUE(Source("Pop").IsPlaying());
    // The tolerance of 0.1 around 1.3 spans the authored 1.2 to 1.4, with a little more for float
    // rounding. Nothing asks for the sound: loading the object is enough to play it.
    EXPECT_NEAR(Source("Pop").Pitch(), 1.3f, 0.1001f);
}

}  // namespace
}  // namespace quenby
